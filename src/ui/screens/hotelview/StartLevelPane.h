#pragma once
// The play button of the hotel view (and of the gift screen): the number of the next
// level, a look of its own for hard levels, the band of a level that costs no life,
// the marathon's badge, and the animated
// switch to the next number after a win. A lesson can make every pane show a number
// of its own while it runs.

#include <cstdint>
#include <optional>
#include <vector>

#include "platform/async/Task.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class Animator;
class CanvasGroup;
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

namespace View::Components {

class StartLevelPane : public Platform::Component {
public:
    static constexpr const char* updateTextTrigger = "UpdateText";
    // Raised by the switch's clip where the new number is to show.
    static constexpr const char* textSwitchTag = "textSwitch";

    Platform::Ref<Core::Components::Basic::Btn> mainBtn;
    Platform::Ref<Platform::Animator> animator;
    Platform::Ref<Platform::Text> normalLevelTxt;
    Platform::Ref<Platform::Text> hardLevelTxt;
    std::vector<Platform::Ref<Platform::GameObject>> normalGroup;
    std::vector<Platform::Ref<Platform::GameObject>> hardGroup;
    Platform::Ref<Platform::CanvasGroup> selfGroup;
    Platform::Ref<Platform::GameObject> marathonLikeBadge;
    Platform::Ref<Platform::GameObject> marathonSmileBadge;
    Platform::Ref<Platform::GameObject> freeLifeTag;
    Platform::Signal<> onClick;

    void Init(Core::App& app);
    void UpdateMarathonBadge();
    // Waits for the number's switch (500 ms); at once while a lesson drives the number.
    Platform::Task<void> PlayNextLevelAnim();
    // The hotel's next level, or the lesson's number while a lesson drives it; the
    // "UpdateText" clip calls it when the shown number changes.
    void SetCurrentLevelNum();
    void SetInteraction(bool interactable);
    int32_t shownLevel() const { return shown; }

    // A lesson's own number (none clears it); with updateText every enabled pane
    // shows it at once, animated or not.
    static void SetTutorialLevelNum(std::optional<int32_t> value, bool withAnim, bool updateText);
    static std::optional<int32_t> tutorialLevelNum();

    static void Register(Platform::ComponentRegistry& registry);

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    bool isTutorialDriven() const;
    void PrepareForNormalAnim();
    void SetLevelNum(int32_t level);
    void InternalUpdateText(bool withAnim);
    Platform::Task<void> SwitchTextWhenShrunk();

    Core::App* app = nullptr;
    int32_t shown = 0;
    Platform::Subscription internalUpdate;
};

}  // namespace View::Components
