/*
 * Burns firewood from a stockpile to give the guests of the fireplace queue more time. PreInteract
 * takes the wood, and the hooks OnUse, OnWorkStart, OnWork and OnWorkEnd do the fireplace's part
 * of the cycle run by TimedStationCtl. The burning seconds add up in fireplaceFiredTime, which
 * FireplaceOut reports and clears.
 */
#include "level/runtime/stations/FireplaceCtl.h"

#include "level/planning/entities/special/FireplaceEntity.h"
#include "level/planning/model/timings/Timings.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/Guests.h"

namespace Model::Game::Entities {

using Model::Director::QueueOrderType;
using namespace Model::Director::Entities;

// The time booster shortens or changes only the lighting time, not the entity's own time. The cast
// to a reference throws if the id belongs to another kind of entity.
FireplaceCtl::FireplaceCtl(Game& game, Model::Director::EntityId entityId, StockpileCtl& stockpile,
                           World::Hotel::Entities::FireplaceObj* view)
    : TimedStationCtl(game, entityId,
                      game.cs->timings().TicksToSeconds(
                          dynamic_cast<const FireplaceEntity&>(*game.cs->GetEntity(entityId)).time()),
                      game.cs->timings().TicksToSeconds(
                          game.boosters.boosters.ApplyTimeBooster(game.cs->timings().lightUpFireplace()))),
      stockpile(stockpile),
      obj(view) {}

void FireplaceCtl::Reset() {
    TimedStationCtl::Reset();
    if (obj) obj->ResetState();
    FireplaceOut();
}

EntityPreInteractResult FireplaceCtl::PreInteract() {
    if (stockpile.items == 0) return EntityPreInteractResult::noFirewoodForFireplace;
    // The wood is spent when the use is accepted, before the fire is lit.
    stockpile.UseItem();
    return EntityPreInteractResult::ok;
}

void FireplaceCtl::OnUse() {
    Trigger(LevelTriggerIds::fireplaceFired);
    if (!obj) return;
    // The old timer goes first, so lighting again shows one timer with the full activeTime.
    obj->DestroyFireTimerIfAny();
    obj->CreateFireTimer(&game, activeTime);
}

void FireplaceCtl::OnWorkStart() {
    if (obj) obj->SetWorking(true);
    fireplaceFiredTime = 0;
}

// Visits only the first queue that takes fireplace orders; without one the visitor is never
// called.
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
        // Switched on at each step, not just at the start, so guests who join the queue while the
        // fire burns are reached too.
        guest.SimpleTimerSetActive(true);
        guest.SimpleTimerIncreaseTime(seconds);
    });
}

void FireplaceCtl::OnWorkEnd() {
    VisitQueue([](Guest::GuestCtl& guest) { guest.SimpleTimerSetActive(false); });
    FireplaceOut();
    if (obj) obj->SetWorking(false);
}

void FireplaceCtl::FireplaceOut() {
    // Clearing the time below makes a second call silent, so a reset after OnWorkEnd doesn't
    // report the same fire twice. The seconds are cut to a whole number: 7.9 is reported as 7.
    if (fireplaceFiredTime > 0) {
        Model::AchievementsModel::AchievementTriggerContext facts;
        facts.fireplaceFiredSeconds = static_cast<int32_t>(fireplaceFiredTime);
        Achievement(LevelTriggerIds::fireplaceOut, facts);
    }
    fireplaceFiredTime = 0;
}

}  // namespace Model::Game::Entities
