#include "level/runtime/rooms/SleepCapsuleCtl.h"

#include "level/runtime/Game.h"
#include "level/runtime/guests/GuestCtl.h"

namespace Model::Game::Rooms {

void SleepCapsuleCtl::Reset() {
    obj->look.Reset();
    CheckInMode(false);
    SetClean(false, false);
    obj->look.sleep = false;
    obj->look.guestInCapsule = false;
    obj->look.doorClosed = false;
    obj->look.reserved = false;
    hasPower_ = false;
    UpdateCableAndLight();
}

bool SleepCapsuleCtl::CanCheckinGuest(const Guest::GuestCtl& guest) const { return guest.IsSleepCapsuleGuest(); }

void SleepCapsuleCtl::CheckInMode(bool enabled) {
    checkInMode = enabled;
    ApplyHighlight();
}

void SleepCapsuleCtl::ApplyHighlight() {
    if (!checkInMode) obj->look.SetCheckIn(false, false);
    else obj->look.SetCheckIn(isClean(), !isClean());
}

void SleepCapsuleCtl::SetReserved(Guest::GuestCtl* guest) {
    obj->look.reserved = true;
    state_ = SleepCapsuleState::reserved;
    guest_ = guest;
}

void SleepCapsuleCtl::SetOccupied() {
    obj->look.reserved = false;
    state_ = SleepCapsuleState::occupied;
}

void SleepCapsuleCtl::SetDirty() {
    state_ = SleepCapsuleState::dirty;
    guest_ = nullptr;
    obj->look.doorClosed = false;
    obj->look.dirty = true;
    obj->look.sleep = false;
    obj->look.guestInCapsule = false;
    UpdateCableAndLight();
}

void SleepCapsuleCtl::SetClean(bool playCleanAnim, bool cleanByBooster) {
    state_ = SleepCapsuleState::clean;
    obj->look.dirty = false;
    ApplyHighlight();
    if (playCleanAnim) obj->look.Play(cleanByBooster ? "superBloom" : "roomClean");
    UpdateCableAndLight();
}

void SleepCapsuleCtl::SetHasPower(bool value) {
    hasPower_ = value;
    UpdateCableAndLight();
}

void SleepCapsuleCtl::UpdateCableAndLight() {
    obj->look.cable = hasPower_;
    obj->look.light = hasPower_ && !isDirty();
}

void SleepCapsuleCtl::MaybePlayCleanedFlyIndicator() { game.indicators.MaybeRoomCleanedFlyIndicator(&obj->transform()); }

}  // namespace Model::Game::Rooms
