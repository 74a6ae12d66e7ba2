#include "level/runtime/stations/FireplaceCtl.h"

#include "level/planning/entities/special/FireplaceEntity.h"
#include "level/planning/entities/special/SleepCapsuleButtonEntity.h"
#include "level/planning/model/timings/Timings.h"
#include "level/runtime/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/rooms/SleepCapsuleCtl.h"

namespace Model::Game::Entities {

using Model::Director::QueueOrderType;
using namespace Model::Director::Entities;

FireplaceCtl::FireplaceCtl(Game& game, Model::Director::EntityId entityId, StockpileCtl& stockpile)
    : TimedStationCtl(game, entityId,
                      game.cs->timings().TicksToSeconds(
                          dynamic_cast<const FireplaceEntity&>(*game.cs->GetEntity(entityId)).time()),
                      game.cs->timings().TicksToSeconds(
                          game.boosters.boosters.ApplyTimeBooster(game.cs->timings().lightUpFireplace()))),
      stockpile(stockpile) {}

void FireplaceCtl::Reset() {
    TimedStationCtl::Reset();
    fireplaceFiredTime = 0;
}

EntityPreInteractResult FireplaceCtl::PreInteract() {
    if (stockpile.items == 0) return EntityPreInteractResult::noFirewoodForFireplace;
    stockpile.UseItem();
    return EntityPreInteractResult::ok;
}

void FireplaceCtl::VisitQueue(const std::function<void(Guest::GuestCtl&)>& visitor) const {
    for (const auto& queue : game.guests.queues) {
        if (queue->HasOrderType(QueueOrderType::bcFireplace)) {
            queue->IterateActionQueue(visitor);
            return;
        }
    }
}

void FireplaceCtl::OnWork(float seconds) {
    fireplaceFiredTime += seconds;
    VisitQueue([seconds](Guest::GuestCtl& guest) {
        guest.SimpleTimerSetActive(true);
        guest.SimpleTimerIncreaseTime(seconds);
    });
}

void FireplaceCtl::OnWorkEnd() {
    VisitQueue([](Guest::GuestCtl& guest) { guest.SimpleTimerSetActive(false); });
    fireplaceFiredTime = 0;
}

SleepCapsuleButtonCtl::SleepCapsuleButtonCtl(Game& game, Model::Director::EntityId entityId)
    : TimedStationCtl(game, entityId,
                      game.cs->timings().TicksToSeconds(
                          dynamic_cast<const SleepCapsuleButtonEntity&>(*game.cs->GetEntity(entityId)).time()),
                      game.cs->timings().TicksToSeconds(
                          game.boosters.boosters.ApplyTimeBooster(game.cs->timings().activateSleepCapsule()))) {}

std::vector<Guest::GuestCtl*> SleepCapsuleButtonCtl::CapsuleGuests() const {
    std::vector<Guest::GuestCtl*> guests;
    for (const auto& [id, place] : game.checkinables) {
        auto* capsule = dynamic_cast<Rooms::SleepCapsuleCtl*>(place.get());
        if (capsule && capsule->isOccupied() && capsule->guest()) guests.push_back(capsule->guest());
    }
    return guests;
}

void SleepCapsuleButtonCtl::OnWorkStart() {
    for (const auto& [id, place] : game.checkinables) {
        auto* capsule = dynamic_cast<Rooms::SleepCapsuleCtl*>(place.get());
        if (!capsule) continue;
        capsule->SetHasPower(true);
        if (capsule->isOccupied() && capsule->guest()) {
            capsule->guest()->SimpleTimerSetActive(true);
            capsule->SetSleep(true);
        }
    }
}

void SleepCapsuleButtonCtl::OnWork(float seconds) {
    for (Guest::GuestCtl* guest : CapsuleGuests()) guest->SimpleTimerIncreaseTime(seconds);
}

void SleepCapsuleButtonCtl::OnWorkEnd() {
    for (const auto& [id, place] : game.checkinables) {
        auto* capsule = dynamic_cast<Rooms::SleepCapsuleCtl*>(place.get());
        if (!capsule) continue;
        capsule->SetHasPower(false);
        if (capsule->isOccupied() && capsule->guest()) {
            capsule->guest()->SimpleTimerSetActive(false);
            capsule->SetSleep(false);
        }
    }
}

}  // namespace Model::Game::Entities
