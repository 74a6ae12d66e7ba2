#pragma once
// A HUD pane that counts one of the player's items on its own (coins, gems): the
// number follows the player's count, through the pane's fly animator when it has one,
// so rewards flying in count up as they land.

#include <string>

#include "common/PlayerItemId.h"
#include "platform/async/Task.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class RectTransform;
class Text;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
}
namespace Core::Components::Fx::FlyIcons {
class FlyGroupPaneAnimator;
struct FlyGroup;
}  // namespace Core::Components::Fx::FlyIcons

namespace View::Components {

class AbstractValuePane : public Platform::Component {
public:
    Platform::Ref<Core::Components::Basic::Btn> rootClickable;
    Platform::Ref<Platform::Text> numberTxt;
    Platform::Ref<Platform::RectTransform> icon;
    Platform::Ref<Core::Components::Fx::FlyIcons::FlyGroupPaneAnimator> flyGroupPaneAnimator;
    std::string slotTag;
    // Raised when the pane is tapped.
    Platform::Signal<> onClick;

    virtual Model::Players::PlayerItemId playerItemId() const = 0;
    // Shows the player's count and keeps it current. Throws NullReferenceError when
    // the player is not loaded.
    virtual void Init(Core::App& app);

    // Shows a number without touching the player's count (screens that run their own
    // count-up).
    void SetValue(int value);
    // Runs the group on the pane's animator; without one the result has completed.
    Platform::Task<void> RunItemsAnim(const Core::Components::Fx::FlyIcons::FlyGroup& group);

    static void RegisterFields(Platform::ComponentRegistry& registry);

protected:
    virtual void InitFlyGroupPaneAnimator() = 0;
    // The player's count of the pane's item.
    const Platform::ReadOnlyReactiveProperty<int>& Count() const;

    Core::App* app = nullptr;
};

}  // namespace View::Components
