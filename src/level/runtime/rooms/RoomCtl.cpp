/*
 * Moves a room through a guest's stay, changing the stored state and, where it shows, the scene
 * object with it. A stay starts at SetReserved, lets its guest go at SetDirty, and SetClean makes
 * the room free again. Luggage follows its own chain, which SetDirty cuts short.
 * Game::HasCleanRoomFor asks rooms and capsules alike through their shared interface.
 */
#include "level/runtime/rooms/RoomCtl.h"

#include <fmt/format.h>

#include "level/runtime/game/Game.h"

namespace Model::Game::Rooms {

namespace {
const std::shared_ptr<Core::Utils::Log> log = Core::Utils::Log::create("RoomCtl");

// Only reports: the callers assign the new step whatever it finds. SetLuggageFinished on vacant
// luggage, for example, logs that the state is vacant and must be delivered, then still becomes
// finished.
void CheckLuggageState(RoomLuggageState actual, RoomLuggageState wanted) {
    if (actual != wanted) {
        log->error(fmt::format("Invalid luggageState {0}, must be {1}", Core::Utils::EnumToString(actual),
                               Core::Utils::EnumToString(wanted)));
    }
}
}  // namespace

void RoomCtl::Reset() {
    obj->look.Reset();
    obj->ResetState();
    CheckInMode(false);
    SetClean(false, false);
    SetSleep(false);
    obj->SetDoor(false);
    luggageState_ = RoomLuggageState::none;
}

bool RoomCtl::CanCheckinGuest(const LevelGuest& guest) const { return !guest.isSleepCapsuleGuest(); }

void RoomCtl::CheckInMode(bool enabled) {
    checkInMode = enabled;
    ApplyHighlight();
}

// With the mode on, exactly one of the two flags is set: a clean room gives (true, false), and any
// other state, reserved and dirty alike, gives (false, true).
void RoomCtl::ApplyHighlight() {
    if (!checkInMode) obj->SetCheckIn(false, false);
    else obj->SetCheckIn(isClean(), !isClean());
}

void RoomCtl::SetReserved(Guest::GuestCtl* guest) {
    state_ = RoomState::reserved;
    guest_ = guest;
}

void RoomCtl::CloseDoor(bool checkingIn) {
    obj->SetDoor(true);
    if (checkingIn) obj->PlayPlateDndAnim();
}

void RoomCtl::SetGuestOrder() {
    state_ = RoomState::guestOrder;
    obj->SetDoor(false);
}

void RoomCtl::SetDirty() {
    state_ = RoomState::dirty;
    guest_ = nullptr;
    obj->SetDoor(false);
    obj->SetDirty(true);
    obj->SetSleep(false);
    // Dropped without a check from whatever step it had reached, so that the next SetLuggageVacant
    // finds none, as it expects.
    luggageState_ = RoomLuggageState::none;
    obj->ClearLuggageIcon();
}

void RoomCtl::SetClean(bool playCleanAnim, bool cleanByBooster) {
    state_ = RoomState::clean;
    obj->SetDirty(false);
    ApplyHighlight();
    if (playCleanAnim) {
        if (cleanByBooster) obj->PlaySuperBloomAnim();
        else obj->PlayRoomCleanAnim();
    }
}

void RoomCtl::MaybePlayCleanedFlyIndicator() { game.indicators.MaybeRoomCleanedFlyIndicator(&obj->transform()); }

void RoomCtl::SetLuggageVacant(Model::Director::ItemId itemId) {
    CheckLuggageState(luggageState_, RoomLuggageState::none);
    luggageState_ = RoomLuggageState::vacant;
    obj->CreateLuggageIcon(&game, itemId);
}

void RoomCtl::SetLuggageDelivered() {
    CheckLuggageState(luggageState_, RoomLuggageState::vacant);
    luggageState_ = RoomLuggageState::delivered;
    obj->SetLuggageDelivered();
}

void RoomCtl::SetLuggageFinished() {
    CheckLuggageState(luggageState_, RoomLuggageState::delivered);
    luggageState_ = RoomLuggageState::finished;
    obj->ClearLuggageIcon();
}

}  // namespace Model::Game::Rooms

namespace Model::Game {

// Rooms refuse sleep capsule guests and capsules take no others, so a clean place of the wrong
// kind does not count. With no places at all the answer is false.
bool Game::HasCleanRoomFor(const LevelGuest& guest) const {
    for (const auto& [id, place] : checkinables) {
        if (place->isClean() && place->CanCheckinGuest(guest)) return true;
    }
    return false;
}

}  // namespace Model::Game
