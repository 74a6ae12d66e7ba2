/*
 * Answers the same questions as a room for callers that hold any checkinable place, with fixed
 * answers where a capsule has no such feature. The stay in state_ and the power in hasPower_
 * change independently and meet only in the light. Guest presence, sleep and door are not stored
 * here but passed straight to the SleepCapsuleObj.
 */
#pragma once
// The live state of a sleep capsule: free, booked, occupied, dirty, being cleaned,
// and whether the capsules have power (cable and light).

#include "level/planning/actions/SleepCapsuleState.h"
#include "level/runtime/rooms/CheckinableCtl.h"
#include "scene/rooms/SleepCapsuleObj.h"

namespace Model::Game {
class Game;
}

namespace Model::Game::Rooms {

class SleepCapsuleCtl final : public CheckinableCtl {
public:
    using SleepCapsuleState = Model::Director::SleepCapsuleState;

    SleepCapsuleCtl(Game& game, int32_t id, World::Hotel::Rooms::SleepCapsuleObj& view)
        : game(game), id_(id), obj(view) {}

    int32_t id() const override { return id_; }
    SleepCapsuleState state() const { return state_; }
    bool isClean() const override { return state_ == SleepCapsuleState::clean; }
    bool isReserved() const override { return state_ == SleepCapsuleState::reserved; }
    bool isOccupied() const override { return state_ == SleepCapsuleState::occupied; }
    // A capsule has no ordering state, so code that handles rooms and capsules together gets a
    // plain no, as it does for luggage below.
    bool isGuestOrder() const override { return false; }
    bool isDirty() const override { return state_ == SleepCapsuleState::dirty; }
    bool isCleaning() const override { return state_ == SleepCapsuleState::cleaning; }
    bool canDeliverLuggage() const override { return false; }
    bool hasPower() const { return hasPower_; }
    Guest::GuestCtl* guest() const override { return guest_; }
    Model::Director::Upgrades::UpgradeId upgradeId() const override { return obj->upgradeId; }
    std::optional<World::Core::Direction2D> guestDirInside() const override { return obj->guestDirInside; }
    World::Hotel::Rooms::CheckinableLook& look() const override { return obj->look; }

    void Reset() override;
    bool CanCheckinGuest(const LevelGuest& guest) const override;
    void CheckInMode(bool enabled) override;
    void SetReserved(Guest::GuestCtl* guest) override;
    void SetOccupied() override;
    // The argument is ignored: a room plays an extra plate animation when its guest is checking
    // in, a capsule only shuts.
    void CloseDoor(bool) override { obj->SetDoor(true); }
    void SetDirty() override;
    void SetClean(bool playCleanAnim, bool cleanByBooster) override;
    // Does not refresh the light, which stays as SetDirty left it until SetClean or SetHasPower
    // works it out again.
    void SetCleaning() override { state_ = SleepCapsuleState::cleaning; }
    void SetSleep(bool value) override { obj->SetSleep(value); }
    // Reset and SetDirty set this back to false, so callers need not undo it when the guest
    // leaves.
    void SetGuestInCapsule(bool value) { obj->SetGuestInCapsule(value); }
    void SetHasPower(bool value);
    void PlayAttentionCircleAnim() override { obj->PlayAttentionCircleAnim(); }
    void MaybePlayCleanedFlyIndicator() override;

private:
    Game& game;
    int32_t id_;
    SleepCapsuleState state_ = SleepCapsuleState::clean;
    // Not owned. Stored at booking, kept through the occupied state, and null again once SetDirty
    // has run.
    Guest::GuestCtl* guest_ = nullptr;
    Platform::Ref<World::Hotel::Rooms::SleepCapsuleObj> obj;
    bool checkInMode = false;
    // Outlasts the guests: SetDirty and SetClean leave it alone, and only SetHasPower and Reset
    // write it.
    bool hasPower_ = false;

    void ApplyHighlight();
    void UpdateCableAndLight();
};

}  // namespace Model::Game::Rooms
