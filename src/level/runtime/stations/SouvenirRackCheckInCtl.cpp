/*
 * Sells to the guest that WaitingGuest finds and books the result in the level's values.
 * PreInteract uses that lookup to admit Zidudi, and PostInteract repeats it after sellTime, so the
 * guest served need not be the one seen at the start.
 */
#include "level/runtime/stations/SouvenirRackCheckInCtl.h"

#include "level/planning/model/timings/Timings.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/guests/states/SouvenirStates.h"

namespace Model::Game::Entities {

using Model::Director::GuestTimerState;

SouvenirRackCheckInCtl::SouvenirRackCheckInCtl(Game& game, Model::Director::EntityId entityId)
    : ZidudiEntityCtl(game, entityId),
      sellTime(TicksToSeconds(game.boosters.boosters.ApplyTimeBooster(game.cs->timings().souvenirSell()))) {}

Model::Director::QueueOrderType SouvenirRackCheckInCtl::QueueOrderType() const {
    const auto& type = game.cs->entityInfo().souvenirQueueOrderType;
    // The exception passes through WaitingGuest, so PreInteract and PostInteract also need a hotel
    // with a souvenir queue.
    if (!type) throw Core::Utils::InvalidOperationError("The hotel has no souvenir rack");
    return *type;
}

Guest::GuestCtl* SouvenirRackCheckInCtl::WaitingGuest() const {
    return game.guests.GetGuestQueue(QueueOrderType()).GetFirstGuest([](const Guest::GuestState& state) {
        return Guest::Is<Guest::AtSouvenirRackCheckInState>(&state);
    });
}

EntityPreInteractResult SouvenirRackCheckInCtl::PreInteract() {
    return WaitingGuest() ? EntityPreInteractResult::ok : EntityPreInteractResult::noGuest;
}

void SouvenirRackCheckInCtl::PostInteract() {
    Guest::GuestCtl* guest = WaitingGuest();
    if (!guest || !guest->timer()) return;
    // A fixed infiniteState goes before the guest's own timer, and a timer with no state left
    // counts as red.
    const GuestTimerState state =
        game.guests.infiniteState.value_or(guest->timer()->GetState(game.ticks()).value_or(GuestTimerState::red));
    const bool like = game.levelMeta->likesEnabled() && state == GuestTimerState::green;
    const auto& upgrade = game.cs->entityInfo().souvenirRackUpgradeId;
    // The timer state goes into the price here, not only into the like. Without an upgrade id the
    // price is 0, but the order is still completed.
    const int32_t coins = upgrade ? game.cs->GetCoinsForSouvenir(*upgrade, state) : 0;
    guest->CompleteOrder(like, coins);
    game.values.Add(0, 0, coins, like ? 1 : 0, 0, 0, 0);
}

}  // namespace Model::Game::Entities
