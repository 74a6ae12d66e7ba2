#pragma once
// The notice of a broken restriction ("Popups/RestrictionFailPopup"): the first that
// failed (no guest sent away, nothing thrown away, no order gone cold) with its icon,
// faded in after 1 s; it closes by itself after 4 s, not on a tap.

#include <functional>

#include "level/runtime/game/GoalsStatus.h"
#include "platform/math/Vector.h"
#include "platform/scene/Ref.h"
#include "ui/framework/layouts/IconWithOutline.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Platform {
class RectTransform;
class Text;
}  // namespace Platform
namespace Model::Game {
class Game;
}

namespace View::Popups {

class RestrictionFailPopup : public Core::UI::Pref::WrappedPopup {
public:
    using IconWithOutline = View::Components::Helpers::IconWithOutline;

    static constexpr Core::UI::UseTemplate useTemplate{"Popups/RestrictionFailPopup"};
    static constexpr float popupDuration = 4;
    static constexpr float showDelay = 1;
    static constexpr float fadeInSeconds = 1;
    static constexpr float fadeOutSeconds = 0.4f;

    Platform::Ref<IconWithOutline> noBanishIcon, noTrashIcon, noExpireIcon;
    Platform::Ref<Platform::Text> text;
    Platform::Ref<Platform::RectTransform> bodyRect;

    void Init(Model::Game::Game& game, const Model::Game::GameGoalsStatus& status, std::function<void()> onClosing);
    // Calls onClosing, then hides and closes; a second call does nothing.
    void ClosePopup();

    // Where the body goes in a hotel whose scene it would hide; none: the template's.
    static std::optional<Platform::Vector2> BodyPosition(int32_t hotelId, const Model::Game::GameGoalsStatus& status);

    void AddToShowSequence(Platform::Sequence&) override {}
    void AddToHideSequence(Platform::Sequence&) override {}

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void InitBindings() override;
    void BeforeFirstShow() override;

private:
    std::function<void()> onClosing;
};

}  // namespace View::Popups
