#pragma once
// A guest room of the hotel scene: the room upgrade it shows with one tier object
// per tier, the points where the guest stays, Zev cleans and Zev serves from either
// side, and its tap target. Its controller drives what it shows (door, dirt, sleep,
// check-in marks, luggage icon, clean animations); `look` records it.

#include <cstdint>
#include <optional>
#include <vector>

#include "common/ItemId.h"
#include "common/UpgradeId.h"
#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "scene/core/Direction2D.h"
#include "scene/rooms/CheckinableLook.h"
#include "scene/rooms/RoomTierObj.h"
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
class RoomCtl;
}

namespace View::SceneUI {
class LuggageForRoomIcon;
}

namespace World::Hotel::Rooms {

class RoomObj : public Platform::Component {
public:
    Model::Director::Upgrades::UpgradeId upgradeId{};
    Platform::Ref<ClickableObj> clickableBox;  // may be empty
    std::vector<Platform::Ref<RoomTierObj>> tiers;  // index = tier; entries may be empty
    Platform::Ref<Platform::Transform> guestPoint;
    Platform::Ref<Platform::Transform> cleaningPoint;  // may be empty
    Platform::Ref<Platform::Transform> leftDeliveryPoint;
    Platform::Ref<Platform::Transform> rightDeliveryPoint;
    Platform::Ref<Platform::Transform> attentionContainer;
    Platform::Ref<Platform::Transform> luggagePoint;
    Platform::Ref<Platform::ParticleSystem> sleepParticles;  // may be empty
    Platform::Ref<Platform::Animator> roomCleanAnimator;    // may be empty; trigger "action"
    Platform::Ref<Platform::Animator> superBloomAnimator;   // may be empty; trigger "action"
    View::Components::Fx::UpgradeEntityEffectConfig upgradeEntityEffectConfig;
    // The facing of a guest inside the room.
    std::optional<World::Core::Direction2D> guestDirInside;
    // What the place shows now.
    CheckinableLook look;

    // The place id the hotel gives the room.
    int32_t id() const { return placeId; }
    void SetId(int32_t value) { placeId = value; }
    // The tier shown; -1 before the first SetTier.
    int tier() const { return shownTier; }
    RoomTierObj* activeTier() const { return activeTier_.Get(); }

    Platform::Vector3 guestPos() const { return guestPoint->position(); }
    // The zero vector without a cleaning point.
    Platform::Vector3 cleaningPos() const { return cleaningPoint ? cleaningPoint->position() : Platform::Vector3{}; }
    Platform::Vector3 leftDeliveryPos() const { return leftDeliveryPoint->position(); }
    Platform::Vector3 rightDeliveryPos() const { return rightDeliveryPoint->position(); }
    bool hasLuggageIcon() const { return look.luggageIcon.has_value(); }

    // The level takes the room's taps for as long as its handlers live: each fires
    // CheckinableClickedEvent with the controller.
    void Init(Model::Game::Game& game, Model::Game::Rooms::RoomCtl& ctl);
    // Another tier than the shown one is shown from a reset look; the shown one is left alone.
    void SetTier(int tier);
    void ResetState();
    void PauseAnimations(bool pause);
    void SetCheckIn(bool allow, bool deny);
    void SetSleep(bool value);
    // The door is shown closed.
    void SetDoor(bool closed);
    void SetDirty(bool value);
    void PlayAttentionCircleAnim();
    void PlayRoomCleanAnim();
    void PlaySuperBloomAnim();
    void PlayPlateDndAnim();
    // The ghost of the guest's bag over the room (under `luggagePoint`), appearing.
    void CreateLuggageIcon(Model::Game::Game* game, Model::Director::ItemId itemId);
    // Without an icon: the error "luggageIcon is null in SetLuggageDelivered".
    void SetLuggageDelivered();
    void ClearLuggageIcon();
    // The effect from the tier object fromTier to toTier; the room shows fromTier
    // afterwards, with both tiers' looks reset, until the caller sets the tier.
    Platform::Task<void> RunUpgradeEffect(UpgradeEffect& effect, int fromTier, int toTier);

protected:
    // Follows the level's pause for the object's life.
    void Awake() override;

private:
    int32_t placeId = 0;
    int shownTier = -1;
    Platform::Ref<View::SceneUI::LuggageForRoomIcon> luggageIcon;
    Platform::Ref<RoomTierObj> activeTier_;
};

}  // namespace World::Hotel::Rooms
