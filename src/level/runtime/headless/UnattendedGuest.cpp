/*
 * Plays a guest without input as a small state machine driven by ticks: walking until the arrival
 * tick, waiting while the patience timer runs, then leaving. Spawn must come before the first
 * tick, since it sets the arrival tick. The tick method answers true while the guest is still in
 * play and announces each change through global events.
 */
#include "level/runtime/headless/UnattendedGuest.h"

#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/game/Game.h"

namespace Model::Game {

using namespace Model::GameEvents;
using Guest::GuestOrderFailContext;

// The context depends on the plan, so plan_ must stay declared before context in the class.
UnattendedGuest::UnattendedGuest(Game& level, Model::Director::Scenario::GuestPlanPtr plan)
    : game(level),
      plan_(std::move(plan)),
      context(isSideGuest() ? GuestOrderFailContext::commonOrder : GuestOrderFailContext::checkIn) {}

void UnattendedGuest::Spawn() {
    const Model::Director::ContextStatic& cs = *game.cs;
    Platform::Vector3 target = cs.checkInPos();
    // A side guest without a place keeps the check-in point as its target.
    if (isSideGuest() && plan_->placeId) target = cs.GetPlaceGuestPos(*plan_->placeId);
    arrivalTick = game.ticks() + cs.timings().GuestWalkTime(cs.guestSpawnPos(), target);
}

bool UnattendedGuest::ExecuteTick() {
    if (leaving) return false;
    const int32_t now = game.ticks();
    // An empty timer means the guest is still walking; patience counts from the arrival.
    if (!patience) {
        if (now < arrivalTick) return true;
        const Model::Director::Timings& timings = game.cs->timings();
        patience.emplace(now, isSideGuest() ? timings.placeOrder() : timings.reception());
        if (context == GuestOrderFailContext::checkIn)
            Model::GameEvents::GameEvents<Events::GuestWaitForCheckInEvent>::Fire(Events::GuestWaitForCheckInEvent());
        return true;
    }
    if (patience->GetState(now)) return true;
    // Set before the events, so a handler that asks about this guest already finds it leaving.
    leaving = true;
    if (context == GuestOrderFailContext::checkIn)
        Model::GameEvents::GameEvents<Events::GuestFailedToCheckInEvent>::Fire(Events::GuestFailedToCheckInEvent(nullptr));
    // Sent for both kinds of guest, told apart by the context; the hero queues ignore it because
    // its guest is null.
    Model::GameEvents::GameEvents<Events::GuestFailedToOrderingEvent>::Fire(Events::GuestFailedToOrderingEvent(context, nullptr));
    Model::GameEvents::GameEvents<Events::GuestLeaveEvent>::Fire(Events::GuestLeaveEvent());
    return false;
}

}  // namespace Model::Game
