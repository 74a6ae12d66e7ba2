#pragma once
// The strip at the start of a level ("Popups/LevelBriefingStripPopup"): the goal and
// the level's restrictions, for 3 s or until tapped.

#include <memory>

#include "platform/reactive/Signal.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "ui/framework/popups/PopupWrapper.h"

namespace Platform {
class GameObject;
class Text;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
}
namespace Model::Level {
struct LevelMeta;
}
namespace View::Components {
class GoalTypeIcon;
}

namespace View::Popups {

class LevelBriefingStripPopup : public Core::UI::Pref::WrappedPopup {
public:
    static constexpr Core::UI::UseTemplate useTemplate{"Popups/LevelBriefingStripPopup"};
    static constexpr float popupDuration = 3;
    static constexpr float animationDuration = 1.15f;

    Platform::Ref<Core::Components::Basic::Btn> selfBtn;
    Platform::Ref<View::Components::GoalTypeIcon> goalTypeIcon;
    Platform::Ref<Platform::Text> goalDescriptionTxt;
    Platform::Ref<Platform::GameObject> noBanishRow, noTrashRow, noExpireRow, delimiterLine;
    Platform::Ref<Platform::Text> noBanishTxt, noTrashTxt, noExpireTxt;
    // Raised once the strip has opened.
    Platform::Signal<> onPopupShown;

    LevelBriefingStripPopup();

    void Init(Core::App& app, const Model::Level::LevelMeta& levelMeta);
    // A second call does nothing.
    void ClosePopup();

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void InitBindings() override;
    void BeforeFirstShow() override;

private:
    Platform::SubscriptionBag clicks;
};

}  // namespace View::Popups
