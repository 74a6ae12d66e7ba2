/*
 * Ties the timed work of the base station to the level's capsules. The constructor collects the
 * capsules, the start and end of the work switch them through SetPower, and in between OnWork
 * passes the time spent in each unpaused frame to the guests' sleep timers.
 */
#include "level/runtime/stations/SleepCapsuleButtonCtl.h"

#include "level/planning/entities/special/SleepCapsuleButtonEntity.h"
#include "level/planning/model/timings/Timings.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/rooms/SleepCapsuleCtl.h"

namespace Model::Game::Entities {

using namespace Model::Director::Entities;

// The base counts its work in seconds, so both tick values are converted here. The time booster is
// applied to the press alone, not to the powered time. An entity of another kind makes the cast
// throw std::bad_cast.
SleepCapsuleButtonCtl::SleepCapsuleButtonCtl(Game& game, Model::Director::EntityId entityId,
                                             World::Hotel::Entities::SleepCapsuleButtonObj* view)
    : TimedStationCtl(game, entityId,
                      game.cs->timings().TicksToSeconds(
                          dynamic_cast<const SleepCapsuleButtonEntity&>(*game.cs->GetEntity(entityId)).time()),
                      game.cs->timings().TicksToSeconds(
                          game.boosters.boosters.ApplyTimeBooster(game.cs->timings().activateSleepCapsule()))),
      obj(view) {
    for (const auto& [id, place] : game.checkinables) {
        // These pointers do not own the capsules; they stay valid only as long as the entries in
        // game.checkinables.
        if (auto* capsule = dynamic_cast<Rooms::SleepCapsuleCtl*>(place.get())) capsules.push_back(capsule);
    }
}

void SleepCapsuleButtonCtl::Reset() {
    TimedStationCtl::Reset();
    if (obj) obj->ResetState();
}

void SleepCapsuleButtonCtl::Start() {
    if (obj) obj->InitAndShowWorkingTimer(&game);
}

std::vector<Guest::GuestCtl*> SleepCapsuleButtonCtl::CapsuleGuests() const {
    std::vector<Guest::GuestCtl*> guests;
    for (Rooms::SleepCapsuleCtl* capsule : capsules) {
        if (capsule->isOccupied() && capsule->guest()) guests.push_back(capsule->guest());
    }
    return guests;
}

// Called on a use during running work too, so the view's timer starts over together with
// remainActiveTime.
void SleepCapsuleButtonCtl::OnUse() {
    Trigger(LevelTriggerIds::fireplaceFired);
    if (obj) obj->SetupWorkingTimer(activeTime);
}

void SleepCapsuleButtonCtl::SetPower(bool power) {
    for (Rooms::SleepCapsuleCtl* capsule : capsules) {
        // Empty capsules get the power state as well; only the steps that follow need a guest.
        capsule->SetHasPower(power);
        Guest::GuestCtl* guest = capsule->isOccupied() ? capsule->guest() : nullptr;
        if (!guest) continue;
        guest->SimpleTimerSetActive(power);
        if (guest->obj) guest->obj->SetWaitInCapsule(!power);
        capsule->SetSleep(power);
    }
}

void SleepCapsuleButtonCtl::OnWorkStart() {
    if (obj) obj->SetWorking(true);
    SetPower(true);
}

void SleepCapsuleButtonCtl::OnWork(float seconds) {
    // The list is built anew for each call, so a guest who arrives during the work gains time from
    // then on.
    for (Guest::GuestCtl* guest : CapsuleGuests()) guest->SimpleTimerIncreaseTime(seconds);
}

void SleepCapsuleButtonCtl::OnWorkEnd() {
    SetPower(false);
    if (obj) obj->SetWorking(false);
}

}  // namespace Model::Game::Entities
