/*
 * Runs a capsule's stay much as a room's, with power added as a second input to what is shown.
 * Cable and light are worked out in UpdateCableAndLight alone, so a method that changes the power,
 * or makes the capsule dirty or clean, calls it after storing the new value.
 */
#include "level/runtime/rooms/SleepCapsuleCtl.h"

#include "level/runtime/game/Game.h"

namespace Model::Game::Rooms {

void SleepCapsuleCtl::Reset() {
    obj->look.Reset();
    obj->ResetState();
    // Switched off before SetClean, so that the ApplyHighlight inside it finds the mode off and
    // leaves both marks unset.
    CheckInMode(false);
    SetClean(false, false);
    obj->SetSleep(false);
    obj->SetGuestInCapsule(false);
    obj->SetDoor(false);
    obj->SetReserved(false);
    hasPower_ = false;
    // SetClean has already refreshed the cable and light with the old hasPower_, so they are
    // refreshed again now that it is false.
    UpdateCableAndLight();
}

bool SleepCapsuleCtl::CanCheckinGuest(const LevelGuest& guest) const { return guest.isSleepCapsuleGuest(); }

void SleepCapsuleCtl::CheckInMode(bool enabled) {
    checkInMode = enabled;
    ApplyHighlight();
}

void SleepCapsuleCtl::ApplyHighlight() {
    if (!checkInMode) obj->SetCheckIn(false, false);
    else obj->SetCheckIn(isClean(), !isClean());
}

void SleepCapsuleCtl::SetReserved(Guest::GuestCtl* guest) {
    obj->SetReserved(true);
    state_ = SleepCapsuleState::reserved;
    guest_ = guest;
}

void SleepCapsuleCtl::SetOccupied() {
    // The reserved mark covers only the time between booking and moving in.
    obj->SetReserved(false);
    state_ = SleepCapsuleState::occupied;
}

void SleepCapsuleCtl::SetDirty() {
    state_ = SleepCapsuleState::dirty;
    guest_ = nullptr;
    obj->SetDoor(false);
    obj->SetDirty(true);
    obj->SetSleep(false);
    obj->SetGuestInCapsule(false);
    UpdateCableAndLight();
}

void SleepCapsuleCtl::SetClean(bool playCleanAnim, bool cleanByBooster) {
    state_ = SleepCapsuleState::clean;
    obj->SetDirty(false);
    ApplyHighlight();
    if (playCleanAnim) {
        if (cleanByBooster) obj->PlaySuperBloomAnim();
        else obj->PlayRoomCleanAnim();
    }
    UpdateCableAndLight();
}

void SleepCapsuleCtl::SetHasPower(bool value) {
    hasPower_ = value;
    UpdateCableAndLight();
}

// The cable follows the power alone, while the light also needs a capsule that is not dirty:
// powered and dirty gives cable on, light off; without power both are off.
void SleepCapsuleCtl::UpdateCableAndLight() {
    obj->SetCableAndCapsuleOn(hasPower_);
    obj->SetLightOn(hasPower_ && !isDirty());
}

void SleepCapsuleCtl::MaybePlayCleanedFlyIndicator() { game.indicators.MaybeRoomCleanedFlyIndicator(&obj->transform()); }

}  // namespace Model::Game::Rooms
