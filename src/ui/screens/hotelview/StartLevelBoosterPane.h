#pragma once
// One booster of the pre-level popup: locked (grey, with its lock and a tooltip) until
// the player's furthest hotel reaches the booster's hotel and level; switched on and
// off by taps while the player owns one (or the running lesson grants it), asking the
// popup to offer a purchase otherwise.

#include <cstdint>
#include <vector>

#include "common/PlayerItemId.h"
#include "platform/reactive/Signal.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
class Greyscale;
class Text;
class Transform;
}  // namespace Platform
namespace Core {
class App;
}
namespace Core::Components::Basic {
class Btn;
}

namespace View::Components {

class StartLevelBoosterPane : public Platform::Component {
public:
    Platform::Ref<Core::Components::Basic::Btn> mainBtn;
    std::vector<Platform::Ref<Platform::Greyscale>> grayscaleGroup;
    Platform::Ref<Platform::Transform> tooltipAnchor;
    Platform::Ref<Platform::GameObject> lockIcon;
    Platform::Ref<Platform::GameObject> plusIcon;
    Platform::Ref<Platform::GameObject> checkIcon;
    Platform::Ref<Platform::GameObject> checkRound;
    Platform::Ref<Platform::GameObject> countObj;
    Platform::Ref<Platform::GameObject> activeObjects;
    Platform::Ref<Platform::GameObject> inactiveObjects;
    Platform::Ref<Platform::Text> countTxt;
    Platform::Ref<Core::Components::Basic::Btn> tooltipBtn;
    // A tap with nothing to use: the popup offers to buy one.
    Platform::Signal<> onNotEnoughBooster;

    void Init(Core::App& app, Model::Players::PlayerItemId boosterID);

    Model::Players::PlayerItemId boosterID() const { return booster; }
    bool isLocked() const { return locked; }
    bool isActivated() const { return activated; }
    int32_t countValue() const { return shownCount; }
    bool isTutorialFree() const;
    // The level takes one from the player: activated, and not granted by the lesson as it
    // was activated (a lesson that ends before the level starts does not make it charged).
    bool shouldSpendItem() const { return activated && !activatedFree; }
    Platform::Transform& TooltipAnchor() const;
    // The player's count, and one more while the lesson grants it.
    int32_t GetAmount() const;

    static void Register(Platform::ComponentRegistry& registry);

private:
    void SetLockedState(bool locked);
    void UpdateCheckedState();
    void UpdateCount(int32_t n, bool withAnim);
    void OnIconClick();
    void ShowLockedTooltip();

    Core::App* app = nullptr;
    Model::Players::PlayerItemId booster = Model::Players::PlayerItemId::speedBooster;
    bool locked = false;
    bool activated = false;
    bool activatedFree = false;  // activated while the lesson granted it
    int32_t shownCount = 0;
};

}  // namespace View::Components
