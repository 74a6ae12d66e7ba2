#pragma once
// The lives pane: the lives count and the time to the next life ("Full" at the
// maximum), or the unlimited-lives time left, refreshed every second; tapping it
// shows the lives tooltip, or the no-lives popup with no life left. Unlimited-lives
// rewards fly into it as hearts, one per minute, the timer running up as they land.

#include <cstdint>
#include <functional>
#include <string>

#include "platform/async/Task.h"
#include "platform/reactive/ReactiveProperty.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
class Text;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
}
namespace Core::Components::Fx::FlyIcons {
class FlyGroupAnimatorImpl;
struct FlyGroup;
}  // namespace Core::Components::Fx::FlyIcons
namespace Model::Players::SubStates {
class PlayerLives;
}

namespace View::Components {

class LivesPane : public Platform::Component {
public:
    static constexpr const char* templatePath = "Components/Panes/LivesPane";

    // What the pane shows for a state of the lives.
    struct Shown {
        bool unlimited = false;
        int32_t lives = 0;
        std::string timer;
        std::string tooltip;
        int64_t unlimitedSeconds = 0;
    };
    static Shown ShownFor(Model::Players::SubStates::PlayerLives& lives, int32_t maxLives, int64_t nowSeconds);

    // Opens the no-lives popup; the popups install it (they sit above the screens).
    static inline std::function<void(Core::App&)> openNoLivesPopup;

    Platform::Ref<Core::Components::Basic::Btn> rootClickable;
    Platform::Ref<Platform::Text> countTxt, timerTxt;
    Platform::Ref<Platform::GameObject> unlimitedIcon;
    Platform::Ref<Core::Components::Fx::FlyIcons::FlyGroupAnimatorImpl> defaultFlyGroupAnimator;
    Platform::Ref<Core::Components::Fx::FlyIcons::FlyGroupAnimatorImpl> bigHeartFlyGroupAnimator;
    bool updateEnabled = true;
    Platform::ReactiveProperty<std::string> tooltipTxt;
    // Unlimited seconds left at the last refresh, 0 when not unlimited; an unlimited-lives
    // reward's animation starts from it.
    int64_t lastUnlimitedSeconds = 0;

    // Throws NullReferenceError when the player is not loaded.
    void Init(Core::App& app);
    void UpdateLives();
    Platform::Task<void> RunItemsAnim(const Core::Components::Fx::FlyIcons::FlyGroup& group);
    Platform::Task<void> RunBigHeartAnim(const Core::Components::Fx::FlyIcons::FlyGroup& group);

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Awake() override;

private:
    void SetUnlimitedSeconds(int64_t seconds);
    void Show(const Shown& shown);
    void OnClick();
    void ShowTooltip();
    Platform::Task<void> RefreshEverySecond();
    Platform::Task<void> RunPaused(Core::Components::Fx::FlyIcons::FlyGroupAnimatorImpl* animator,
                                   Core::Components::Fx::FlyIcons::FlyGroup group);

    Core::App* app = nullptr;
    bool refreshing = false;
};

}  // namespace View::Components
