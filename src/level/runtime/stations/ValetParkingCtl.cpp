/*
 * Settles the guest's order first and lets Zev drive the car afterwards. CustomInteract books the
 * coins and like at once, awaits the drive to the garage, and then tells the guest that the car is
 * parked if the level is still being played.
 */
#include "level/runtime/stations/ValetParkingCtl.h"

#include "level/planning/model/timings/Timings.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/guests/states/ValetStates.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "scene/entities/ValetParkingObj.h"

namespace Model::Game::Entities {

using Model::Director::GuestTimerState;
using Model::Director::QueueOrderType;

ValetParkingCtl::ValetParkingCtl(Game& game, Model::Director::EntityId entityId,
                                 World::Hotel::Entities::ValetParkingObj* view)
    : ZevEntityCtl(game, entityId), obj(view) {}

Guest::GuestCtl* ValetParkingCtl::WaitingGuest() const {
    return game.guests.GetGuestQueue(QueueOrderType::rpParking).GetFirstGuest([](const Guest::GuestState& state) {
        return Guest::Is<Guest::AtValetPointState>(&state);
    });
}

EntityPreInteractResult ValetParkingCtl::PreInteract() {
    return WaitingGuest() ? EntityPreInteractResult::custom : EntityPreInteractResult::noGuest;
}

Platform::Task<void> ValetParkingCtl::CustomInteract() {
    Guest::GuestCtl* waiting = WaitingGuest();
    if (!waiting || !waiting->timer()) co_return;
    // Shared ownership keeps the guest alive during the drive, since it is used again afterwards;
    // the plain pointer from the queue would not ensure that.
    const std::shared_ptr<Guest::GuestCtl> guest = waiting->shared_from_this();
    const GuestTimerState state =
        game.guests.infiniteState.value_or(guest->TimerStateNow().value_or(GuestTimerState::red));
    const bool like = game.levelMeta->likesEnabled() && state == GuestTimerState::green;
    const int32_t coins = game.cs->GetCoinsForUpgrade(Model::Director::Upgrades::UpgradeId::rpParking);
    // Taken before the order is accepted, so the drive does not depend on what the guest holds
    // after that call.
    const Platform::Ref<World::Hotel::Transport::CarWithDriverObj> car = guest->valet.car;
    guest->ValetParkingCarAccepted(like, coins);
    // Booked before the drive, so the earnings count even when there is no car or view to drive
    // with, or the level ends on the way.
    game.values.Add(0, 0, coins, like ? 1 : 0, 0, 0, 0);
    if (!car || !obj) co_return;
    const Model::Director::Timings& timings = game.cs->timings();
    co_await zev().ParkCarToGarage(timings.TicksToSeconds(timings.valetParkingTime()), *car, *obj);
    if (game.isPlaying()) guest->SetCarWasParkedInGarage();
}

}  // namespace Model::Game::Entities
