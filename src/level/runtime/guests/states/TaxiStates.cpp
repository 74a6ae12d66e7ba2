/*
 * Takes a guest out of the hotel by way of the taxi stand's queue. Each state's Start sets its
 * stage up, ExecuteTick polls for arrival or for a run-out timer, and SetState hands the guest on.
 * The queue is looked up afresh on each use, by the order type in the hotel's entity info. Once
 * the order is served, the guest's exit is played by a wandering guest, and a task that waits a
 * fixed number of ticks finishes it.
 */
#include "level/runtime/guests/states/TaxiStates.h"

#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"
#include "level/planning/model/timings/Timings.h"
#include "level/runtime/game/Extensions.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/LevelTriggerIds.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/GuestQueue.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/guests/WanderingGuestCtl.h"
#include "scene/audio/Sounds.h"

namespace Model::Game::Guest {

using namespace Model::GameEvents::Events;
using Model::Director::QueueOrderType;
using Trigger = TutorialTriggerEvent;

namespace {

// A hotel without a taxi queue type throws here, so moveToQueueType never returns an empty
// optional.
QueueOrderType TaxiQueueType(const GuestCtl& guest) {
    const auto& type = guest.game.cs->entityInfo().taxiQueueOrderType;
    if (!type) throw Core::Utils::InvalidOperationError("The hotel has no taxi stand");
    return *type;
}

GuestQueue& TaxiQueue(GuestCtl& guest) { return guest.game.guests.GetGuestQueue(TaxiQueueType(guest)); }

}  // namespace

// --- GoingToTaxiStandState

std::optional<QueueOrderType> GoingToTaxiStandState::moveToQueueType() const { return TaxiQueueType(guest); }

// This state may follow any other, so timers left over are cleared and the object is shown before
// the walk begins.
void GoingToTaxiStandState::Start() {
    guest.ClearTimers();
    guest.obj->Show(true);
    guest.MoveToQueue(TaxiQueue(guest), mood);
}

bool GoingToTaxiStandState::ExecuteTick() {
    // SetState ends this state, so no member is read after it.
    if (guest.Arrived()) guest.SetState(std::make_shared<AtTaxiStandState>(guest));
    return true;
}

GuestQueue& GoingToTaxiStandState::GetGuestQueueOrFail() { return TaxiQueue(guest); }

// --- AtTaxiStandState

bool AtTaxiStandState::CanTransitFrom(const GuestState* prev) const { return Is<GoingToTaxiStandState>(prev); }

void AtTaxiStandState::Start() {
    guest.ClearTimers();
    // Joining comes before the order is created, because the queue's answer is passed into it.
    // ActivateInQueue can activate the order later.
    const bool first = TaxiQueue(guest).Enqueue(&guest);
    const auto& timer = guest.SetTimer(guest.game.cs->timings().taxi());
    guest.obj->CreateZidudiOrder(timer, TaxiQueueType(guest), false, first);
    AnimateGuestAfterTimerState();
    Trigger::Fire(LevelTriggerIds::guestWaitForTaxiOrder);
    Core::Managers::Audio::Sounds::PlayRequest();
}

bool AtTaxiStandState::ExecuteTick() {
    if (!guest.TimerFailedNow()) {
        guest.UpdateTimerStateWaitAnim();
        return true;
    }
    // The leaving sequence runs as a detached task, so the tick does not wait for it.
    guest.FailOrderPlayAngryAndLeaveHotel(GuestLeaveMode::onFootOnly, GuestOrderFailContext::checkOut)
        .Forget(Platform::CancelReport::ignore);
    return true;
}

void AtTaxiStandState::ActivateInQueue() { guest.obj->ActivateZidudiOrder(); }

GuestQueue& AtTaxiStandState::GetGuestQueueOrFail() { return TaxiQueue(guest); }

void AtTaxiStandState::CompleteOrder(bool giveLike, int32_t coins) {
    GuestCtl& owner = guest;  // this state ends below
    GuestQueue& queue = TaxiQueue(owner);
    queue.RemoveAction(&owner);
    queue.RemovePhysical(&owner);
    owner.ClearTimers();
    // Both positions are asked of the order, so the indicators start before ClearZidudiOrder.
    owner.MaybeLikeFlyIndicator(owner.obj->zidudiOrderLikePos(), giveLike);
    owner.MaybeCoinsFlyIndicator(owner.obj->zidudiOrderCoinsPos(), coins);
    owner.obj->ClearZidudiOrder();
    // From here on only `owner` and the arguments are used, not the `guest` member.
    owner.SetState(std::make_shared<GoingToTransportLeavePointState>(owner));
    Trigger::Fire(LevelTriggerIds::guestGoingToTaxi);
    Model::AchievementsModel::AchievementTriggerContext facts;
    facts.earnedCoins = coins;
    owner.FireAchievementTrigger(LevelTriggerIds::taxiOrdered, facts);
}

// --- GoingToTransportLeavePointState

bool GoingToTransportLeavePointState::isLeavingOrPlanFinishedState() const {
    // With a start at tick 1200, leaveTime is 1250: false at tick 1249, true from 1250 on.
    return guest.game.ticks() >= guest.main.leaveTime;
}

bool GoingToTransportLeavePointState::CanTransitFrom(const GuestState* prev) const { return Is<AtTaxiStandState>(prev); }

void GoingToTransportLeavePointState::Start() {
    const std::shared_ptr<GuestCtl> self = guest.shared_from_this();
    self->main.leaveTime = self->game.ticks() + leaveTicks;
    const std::shared_ptr<WanderingGuestCtl> wanderer = self->PrepareWanderingGuest();
    wanderer->LeaveHotelByTaxi();
    // The event carries raw pointers; the two local shared pointers keep both guests alive while
    // listeners run.
    Model::GameEvents::GameEvents<GuestToWandererEvent>::Fire(GuestToWandererEvent(self.get(), wanderer.get()));
    LeaveLater().Forget(Platform::CancelReport::ignore);
}

// Only the guest is read after the wait: the state ends with it.
Platform::Task<void> GoingToTransportLeavePointState::LeaveLater() {
    // Held in the coroutine's frame, this pointer keeps the guest alive through the wait.
    const std::shared_ptr<GuestCtl> self = guest.shared_from_this();
    co_await GameExtensions::WaitForTicksTask(self->game, leaveTicks);
    // Listeners hear of the departure before the wandering guest is finished.
    Model::GameEvents::GameEvents<GuestLeaveEvent>::Fire(GuestLeaveEvent());
    self->FinishWanderingGuest();
}

}  // namespace Model::Game::Guest
