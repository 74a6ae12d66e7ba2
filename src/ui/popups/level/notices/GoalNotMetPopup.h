#pragma once
// The notice when the time ran out before the goal ("Popups/GoalNotMetPopup"), for
// 3 s or until a tap beside it; the second chance offer follows it.

#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Platform {
class Text;
}
namespace Core {
class App;
}
namespace Model::Game {
class Game;
}
namespace View::Components {
class GoalTypeIcon;
}

namespace View::Popups {

class GoalNotMetPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/GoalNotMetPopup"};
    static constexpr float popupDuration = 3;

    Platform::Ref<View::Components::GoalTypeIcon> goalTypeIcon;
    Platform::Ref<Platform::Text> text;

    void Init(Core::App& app, Model::Game::Game& game);
    void ClosePopup();

    // The black veil stays away; the clear one takes the taps.
    void AddToShowSequence(Platform::Sequence&) override {}
    void AddToHideSequence(Platform::Sequence&) override {}

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void BeforeFirstShow() override;

private:
    Platform::SubscriptionBag clicks;
};

}  // namespace View::Popups
