#pragma once
// One slot of the ad reel's strip and its numbered indicator under the slider. A slot
// shows what it gives (gems, the current hotel's coins, or a chest) and whether it is
// taken, the next one (its highlight on) or still ahead.

#include <cstdint>
#include <optional>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "ui/popups/adreel/AdvReelSlotData.h"

namespace Core {
class App;
}
namespace Platform {
class Animator;
class ComponentRegistry;
class GameObject;
class Text;
class Transform;
}  // namespace Platform
namespace View::Components {
class CoinImage;
}

namespace View::Popups::AdvReel {

enum class AdvReelSlotState : int32_t { received = 0, current = 1, notReceived = 2 };

class AdvReelSlot : public Platform::Component {
public:
    static constexpr const char* openTrigger = "open";
    static constexpr const char* initTrigger = "init";

    Platform::Ref<Platform::GameObject> gemImage, chestImage;
    Platform::Ref<View::Components::CoinImage> coinImage;
    Platform::Ref<Platform::Text> text;
    Platform::Ref<Platform::GameObject> particle, receivedStateObject, checkMark;
    Platform::Ref<Platform::Transform> reward;
    Platform::Ref<Platform::Animator> animator;  // optional

    AdvReelSlotState state = AdvReelSlotState::notReceived;
    AdvReelSlotType type = AdvReelSlotType::gems;
    std::optional<int32_t> count;

    void Init(Core::App& app, AdvReelSlotState state, AdvReelSlotType type, std::optional<int32_t> count);
    void Refresh();

    static void Register(Platform::ComponentRegistry& registry);

private:
    Core::App* app = nullptr;
};

class AdvReelSliderIndicator : public Platform::Component {
public:
    static constexpr const char* changeTrigger = "change";
    static constexpr const char* valueTrigger = "value";

    Platform::Ref<Platform::Text> indicatorText;
    Platform::Ref<Platform::Animator> animator;  // optional
    Platform::Ref<Platform::GameObject> emptyObj, filledObj;

    // A taken slot's indicator shows filled; the others keep their look.
    void Init(AdvReelSlotState state, int32_t number);
    // The slot has just been taken; returns how long its animation lasts.
    float PlayChange();
    bool filled() const;

    static void Register(Platform::ComponentRegistry& registry);
};

}  // namespace View::Popups::AdvReel
