/*
 * Leads a frozen guest from its spawn to the fireplace, through the thaw and on to the check-in
 * queue. MoveToFireplaceState hands over to ThawingState on arrival, ThawingState to
 * JustThawedState when the cold timer runs out, and a coroutine there ends the stay. The three
 * share the fireplace queue, which the guest must leave in two steps so that a visit in progress
 * is not disturbed.
 */
#include "level/runtime/guests/states/FireplaceStates.h"

#include <fmt/format.h>

#include "foundation/events/EventsTutorial.h"
#include "level/planning/model/timings/Timings.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/LevelTriggerIds.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/GuestQueue.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/guests/states/GuestStayStates.h"
#include "platform/async/Waits.h"

namespace Model::Game::Guest {

using Model::Director::QueueOrderType;
using Model::GameEvents::Events::TutorialTriggerEvent;

namespace {
GuestQueue& FireplaceQueue(GuestCtl& guest) { return guest.game.guests.GetGuestQueue(QueueOrderType::bcFireplace); }
}  // namespace

// --- MoveToFireplaceState

std::optional<QueueOrderType> MoveToFireplaceState::moveToQueueType() const { return QueueOrderType::bcFireplace; }

bool MoveToFireplaceState::CanTransitFrom(const GuestState* prev) const { return Is<SpawningState>(prev); }

void MoveToFireplaceState::Start() {
    guest.MoveToQueue(FireplaceQueue(guest), World::Hotel::Characters::GuestMoveMood::neutral);
}

bool MoveToFireplaceState::ExecuteTick() {
    if (guest.Arrived()) guest.SetState(std::make_shared<ThawingState>(guest));
    return true;
}

GuestQueue& MoveToFireplaceState::GetGuestQueueOrFail() { return FireplaceQueue(guest); }

// --- ThawingState

bool ThawingState::CanTransitFrom(const GuestState* prev) const { return Is<MoveToFireplaceState>(prev); }

void ThawingState::Start() {
    guest.ClearTimers();
    guest.Log(fmt::format("Guest {0} is thawing near fireplace", guest.id()));
    const Model::Director::Timings& timings = guest.game.cs->timings();
    // The timer counts seconds while the timings are in ticks, hence the conversion. It starts
    // paused: ticks of the level do not thaw the guest, only calls of SimpleTimerIncreaseTime do.
    if (guest.obj) guest.obj->CreatePausedColdTimer(timings.TicksToSeconds(timings.thawing()));
    FireplaceQueue(guest).Enqueue(&guest);
    TutorialTriggerEvent::Fire(LevelTriggerIds::guestWaitingForThaw);
    AnimateGuestAfterTimerState();
}

void ThawingState::SimpleTimerIncreaseTime(float delta) {
    // The view answers true while cold time remains and false once it has run out. A guest without
    // a view makes no progress and stays in this state.
    if (!guest.obj || guest.obj->SimpleTimerIncreaseTime(delta)) return;
    guest.SetState(std::make_shared<JustThawedState>(guest));
}

GuestQueue& ThawingState::GetGuestQueueOrFail() { return FireplaceQueue(guest); }

// --- JustThawedState

bool JustThawedState::CanTransitFrom(const GuestState* prev) const { return Is<ThawingState>(prev); }

void JustThawedState::Start() {
    guest.FireAchievementTrigger(LevelTriggerIds::guestJustThawed, {});
    LeaveFireplace().Forget(Platform::CancelReport::ignore);
}

GuestQueue& JustThawedState::GetGuestQueueOrFail() { return FireplaceQueue(guest); }

Platform::Task<void> JustThawedState::LeaveFireplace() {
    // The guest and the queue are kept in locals because the state object may have been replaced
    // after a wait; nothing below goes through its members.
    const std::shared_ptr<GuestCtl> self = guest.shared_from_this();
    GuestQueue& queue = FireplaceQueue(*self);
    // The fire is visiting the queue's guests now: the guest leaves the list only
    // on the next frame, before the fire's next visit.
    co_await Platform::NextFrame(self->game.RoutineToken());
    queue.RemoveAction(self.get());
    if (self->obj) {
        self->obj->SetFrozen(false);
        co_await self->obj->PlayHappy();
    }
    // The guest may have left the game's states during the happy animation; it must not be pulled
    // back into the check-in route then. Its physical place is given up only now, so it is kept
    // while the animation plays.
    if (!self->isGameState()) co_return;
    queue.RemovePhysical(self.get());
    self->SetState(std::make_shared<MoveToCheckInState>(*self));
}

}  // namespace Model::Game::Guest
