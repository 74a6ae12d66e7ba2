#pragma once
// A fly slot: a source icon that flies (a copy of itself, or itself) to the target slot
// of the same id and tag. Screens tag their slots so two copies of the HUD never answer
// for each other; an untagged source finds untagged targets.

#include <cstdint>
#include <optional>
#include <string>

#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/tween/Ease.h"
#include "platform/tween/Sequence.h"

namespace Platform {
class ComponentRegistry;
class GameObject;
}  // namespace Platform

namespace View::Components::Fx {

// The tags the screens give their slots.
struct FlyIconTags {
    static constexpr const char* giftScreenTag = "giftScreen";
    static constexpr const char* levelWinScreenTag = "levelWinScreenTag";
    static constexpr const char* myHotelsScreenTag = "myHotelsScreenTag";
    static constexpr const char* dailyBonusPopupTag = "dailyBonusPopupTag";
    static constexpr const char* levelLoseScreenTag = "levelLoseScreenTag";
    static constexpr const char* secondChancePopupTag = "secondChancePopup";
};

class FlyIcon : public Platform::Component {
public:
    enum class SlotType : int32_t { source = 0, target = 1 };
    enum class SlotId : int32_t { generic = 0, goalType = 1, noBanish = 2, noTrash = 3, noExpire = 4, coin = 5, gem = 6 };
    // fly: the source stays; flyAndShowTarget: the source hides as the copy leaves and
    // the target shows when it lands.
    enum class EffectType : int32_t { fly = 0, flyAndShowTarget = 1 };

    SlotType slotType = SlotType::source;
    SlotId slotId = SlotId::generic;
    std::optional<std::string> slotTag;
    float flyTime = 0.5f;
    Platform::Ease flyEasing = Platform::Ease::inOutCubic;

    // A copy of this source flies to its target; completes when it has landed, at once
    // when this is a target or no target is found.
    Platform::Task<void> Fire(EffectType effect, float time, int fullRotates, Platform::Ease moveEase);
    // This object itself flies to its target in flyTime.
    Platform::Task<void> FlyIndicator();
    // The first active target of the same id and tag on another object; none.
    FlyIcon* FindTargetSlot() const;

    void SetVisible(bool visible);
    void OnPauseGameEvent(bool paused);
    bool isPaused() const { return paused; }

    // Every active target slot under the object becomes invisible.
    static void HideAllTargets(Platform::GameObject& object);
    // Every active slot under the object takes the tag.
    static void ApplyTagForChildren(Platform::GameObject& object, const std::string& tag);
    // Through the object's canvas group (added when missing).
    static void SetObjectVisible(Platform::GameObject& object, bool visible);
    // z in [0, 360) plus the full turns.
    static float EndRotationZ(float targetZDegrees, int fullRotates);

    static void Register(Platform::ComponentRegistry& registry);

private:
    void ApplyPause();

    Platform::Sequence flySequence;
    bool paused = false;
};

}  // namespace View::Components::Fx
