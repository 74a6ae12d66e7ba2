#pragma once
// A sleep capsule of the hotel scene: a place used only for check-in, with the
// capsule upgrade it shows with one tier object per tier, the points where the
// guest lies and Zev cleans, the cable that powers it and its tap target. Its
// controller drives what it shows; `look` records it.

#include <cstdint>
#include <optional>
#include <vector>

#include "common/UpgradeId.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "scene/core/Direction2D.h"
#include "scene/rooms/CheckinableLook.h"
#include "scene/rooms/SleepCapsuleTierObj.h"
#include "scene/views/ClickableObj.h"
#include "scene/views/UpgradeEffect.h"

namespace Platform {
class Animator;
class ParticleSystem;
}  // namespace Platform

namespace Model::Game {
class Game;
}
namespace Model::Game::Rooms {
class SleepCapsuleCtl;
}

namespace World::Hotel::Rooms {

class SleepCapsuleObj : public Platform::Component {
public:
    Model::Director::Upgrades::UpgradeId upgradeId{};
    Platform::Ref<ClickableObj> clickableBox;  // may be empty
    std::vector<Platform::Ref<SleepCapsuleTierObj>> tiers;  // index = tier; entries may be empty
    Platform::Ref<Platform::Transform> guestPoint;
    Platform::Ref<Platform::Transform> cleaningPoint;  // may be empty
    Platform::Ref<Platform::Transform> attentionContainer;
    Platform::Ref<Platform::ParticleSystem> sleepParticles;  // may be empty
    // Its bools "GuestInCapsule" and "CapsuleActive"; may be empty.
    Platform::Ref<Platform::Animator> capsuleAnimator;
    Platform::Ref<Platform::Animator> roomCleanAnimator;   // may be empty; trigger "action"
    Platform::Ref<Platform::Animator> superBloomAnimator;  // may be empty; trigger "action"
    View::Components::Fx::UpgradeEntityEffectConfig upgradeEntityEffectConfig;
    Platform::Ref<Platform::GameObject> cableOn, cableOff;
    std::optional<World::Core::Direction2D> guestDirInside;
    // What the place shows now.
    CheckinableLook look;

    int32_t id() const { return placeId; }
    void SetId(int32_t value) { placeId = value; }
    int tier() const { return shownTier; }
    SleepCapsuleTierObj* activeTier() const { return activeTier_.Get(); }

    Platform::Vector3 guestPos() const { return guestPoint->position(); }
    // The zero vector without a cleaning point.
    Platform::Vector3 cleaningPos() const { return cleaningPoint ? cleaningPoint->position() : Platform::Vector3{}; }

    // The level takes the capsule's taps: each fires CheckinableClickedEvent with the controller.
    void Init(Model::Game::Game& game, Model::Game::Rooms::SleepCapsuleCtl& ctl);
    // Another tier than the shown one is shown from a reset look; the shown one is left alone.
    void SetTier(int tier);
    void ResetState();
    void PauseAnimations(bool pause);
    void SetCheckIn(bool allow, bool deny);
    void SetSleep(bool value);
    // The hood is shown closed.
    void SetDoor(bool closed);
    void SetDirty(bool value);
    void SetReserved(bool value);
    void SetLightOn(bool value);
    void SetCableAndCapsuleOn(bool value);
    void SetGuestInCapsule(bool value);
    void PlayAttentionCircleAnim();
    void PlayRoomCleanAnim();
    void PlaySuperBloomAnim();
    // The effect from the tier object fromTier to toTier; the capsule shows fromTier
    // afterwards, with both tiers' looks reset, until the caller sets the tier.
    Platform::Task<void> RunUpgradeEffect(UpgradeEffect& effect, int fromTier, int toTier);

protected:
    void Awake() override;

private:
    int32_t placeId = 0;
    int shownTier = -1;
    Platform::Ref<SleepCapsuleTierObj> activeTier_;
};

}  // namespace World::Hotel::Rooms
