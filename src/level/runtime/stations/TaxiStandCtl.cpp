/*
 * Handles a taxi call in two steps: PreInteract admits Zidudi when WaitingGuest finds somebody,
 * and after callTime PostInteract looks the guest up again, completes the order and books the
 * coins and like.
 */
#include "level/runtime/stations/TaxiStandCtl.h"

#include "level/planning/model/timings/Timings.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/guests/states/TaxiStates.h"

namespace Model::Game::Entities {

using Model::Director::GuestTimerState;

// The booster takes ticks, so one second is passed in as ticksPerSecond: at 30, halving leaves 15
// ticks, or 0.5 seconds.
TaxiStandCtl::TaxiStandCtl(Game& game, Model::Director::EntityId entityId)
    : ZidudiEntityCtl(game, entityId),
      callTime(TicksToSeconds(game.boosters.boosters.ApplyTimeBooster(game.cs->timings().ticksPerSecond()))) {}

Model::Director::QueueOrderType TaxiStandCtl::QueueOrderType() const {
    const auto& type = game.cs->entityInfo().taxiQueueOrderType;
    if (!type) throw Core::Utils::InvalidOperationError("The hotel has no taxi queue");
    return *type;
}

Guest::GuestCtl* TaxiStandCtl::WaitingGuest() const {
    return game.guests.GetGuestQueue(QueueOrderType()).GetFirstGuest([](const Guest::GuestState& state) {
        return Guest::Is<Guest::AtTaxiStandState>(&state);
    });
}

EntityPreInteractResult TaxiStandCtl::PreInteract() {
    return WaitingGuest() ? EntityPreInteractResult::ok : EntityPreInteractResult::noGuest;
}

void TaxiStandCtl::PostInteract() {
    Guest::GuestCtl* guest = WaitingGuest();
    // The queue may have changed during the call; with no waiting guest, or one without a timer,
    // nothing is completed or booked.
    if (!guest || !guest->timer()) return;
    const GuestTimerState state =
        game.guests.infiniteState.value_or(guest->TimerStateNow().value_or(GuestTimerState::red));
    const bool like = game.levelMeta->likesEnabled() && state == GuestTimerState::green;
    const auto& taxiUpgrade = game.cs->entityInfo().taxiUpgradeId;
    // Without a taxi upgrade id the price is 0, yet the order is completed and can still earn a
    // like.
    const int32_t coins = taxiUpgrade ? game.cs->GetCoinsForUpgrade(*taxiUpgrade) : 0;
    guest->CompleteOrder(like, coins);
    game.values.Add(0, 0, coins, like ? 1 : 0, 0, 0, 0);
}

}  // namespace Model::Game::Entities
