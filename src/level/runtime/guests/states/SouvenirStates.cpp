/*
 * Leads a guest past the souvenir rack between check-in and its room. It walks to the queue, joins
 * it on arrival and waits under a timer; a completed order sends it on happy or neutral, a failed
 * one passes through a separate state and sends it on angry. The queue tracks the guest in two
 * ways, by action and by physical place. Success gives up both at once, while failure gives up the
 * second only after the animation, so a change to one path should be checked against the other.
 */
#include "level/runtime/guests/states/SouvenirStates.h"

#include "foundation/events/EventsTutorial.h"
#include "level/planning/model/timings/Timings.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/LevelTriggerIds.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/GuestQueue.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/guests/states/GuestStayStates.h"
#include "scene/audio/Sounds.h"

namespace Model::Game::Guest {

using Model::Director::GuestTimerState;
using Model::Director::QueueOrderType;
using Model::GameEvents::Events::TutorialTriggerEvent;
using World::Hotel::Characters::GuestMoveMood;

namespace {
QueueOrderType SouvenirQueueType(const GuestCtl& guest) {
    const auto& type = guest.game.cs->entityInfo().souvenirQueueOrderType;
    // Every state here that needs the queue goes through this check, so a hotel without a souvenir
    // queue type fails with a clear error instead of reading an empty optional.
    if (!type) throw Core::Utils::InvalidOperationError("The hotel has no souvenir rack");
    return *type;
}
GuestQueue& SouvenirQueue(GuestCtl& guest) { return guest.game.guests.GetGuestQueue(SouvenirQueueType(guest)); }
}  // namespace

// --- GoingToSouvenirRackCheckInState

std::optional<QueueOrderType> GoingToSouvenirRackCheckInState::moveToQueueType() const {
    return SouvenirQueueType(guest);
}

bool GoingToSouvenirRackCheckInState::CanTransitFrom(const GuestState* prev) const {
    return Is<CheckingInState>(prev);
}

void GoingToSouvenirRackCheckInState::Start() { guest.MoveToQueue(SouvenirQueue(guest), mood); }

bool GoingToSouvenirRackCheckInState::ExecuteTick() {
    // Only arrival ends the walk; until then a tick has no effect.
    if (guest.Arrived()) guest.SetState(std::make_shared<AtSouvenirRackCheckInState>(guest));
    return true;
}

GuestQueue& GoingToSouvenirRackCheckInState::GetGuestQueueOrFail() { return SouvenirQueue(guest); }

// --- AtSouvenirRackCheckInState

bool AtSouvenirRackCheckInState::CanTransitFrom(const GuestState* prev) const {
    return Is<GoingToSouvenirRackCheckInState>(prev);
}

void AtSouvenirRackCheckInState::Start() {
    guest.ClearTimers();
    // Enqueue comes before the order view is created, since its result is one of the view's
    // arguments.
    const bool first = SouvenirQueue(guest).Enqueue(&guest);
    // The reference is handed to the order view below, so the view and ExecuteTick work from the
    // same wait.
    const auto& timer = guest.SetTimer(guest.game.cs->timings().souvenirRack());
    if (guest.obj) guest.obj->CreateZidudiOrder(timer, SouvenirQueueType(guest), false, first);
    AnimateGuestAfterTimerState();
    TutorialTriggerEvent::Fire(LevelTriggerIds::guestMadeOrder);
    Core::Managers::Audio::Sounds::PlayRequest();
}

bool AtSouvenirRackCheckInState::ExecuteTick() {
    if (!guest.TimerFailedNow()) {
        guest.UpdateTimerStateWaitAnim();
        return true;
    }
    // Failure gets its own state, so the timer test above is not run again while the angry
    // animation plays.
    guest.SetState(std::make_shared<AtSouvenirRackCheckInFailedState>(guest));
    return true;
}

void AtSouvenirRackCheckInState::ActivateInQueue() {
    if (guest.obj) guest.obj->ActivateZidudiOrder();
}

void AtSouvenirRackCheckInState::CompleteOrder(bool giveLike, int32_t coins) {
    GuestQueue& queue = SouvenirQueue(guest);
    // Both removals come before the walk starts, so the guest no longer holds a place in the queue
    // when it heads for its room.
    queue.RemoveAction(&guest);
    queue.RemovePhysical(&guest);
    // The walk's mood follows the guest's own timer, also in the tutorial's fixed state.
    const std::optional<GuestTimerState> own = guest.TimerStateNow();
    Core::Managers::Audio::Sounds::PlayRequestDone();
    guest.UpdateGiveSmile();
    // The like and coin positions come from the order view, so both indicators must start before
    // ClearZidudiOrder.
    guest.MaybeLikeFlyIndicator(guest.obj->zidudiOrderLikePos(), giveLike);
    guest.MaybeCoinsFlyIndicator(guest.obj->zidudiOrderCoinsPos(), coins);
    if (guest.obj) guest.obj->ClearZidudiOrder();
    // Safe for the mood only because the timer state was read into a local above; clearing earlier
    // would lose it.
    guest.ClearTimers();
    GuestCtl& owner = guest;  // this state ends with the next switch
    // Only green gives a happy walk. Any other timer state gives neutral, and so does an empty
    // optional, which never compares equal to green.
    owner.SetState(std::make_shared<GoingToRoomOrCapsuleState>(
        owner, own == GuestTimerState::green ? GuestMoveMood::happy : GuestMoveMood::neutral));
    TutorialTriggerEvent::Fire(LevelTriggerIds::guestReceiveOrder);
    Model::AchievementsModel::AchievementTriggerContext facts;
    facts.itemId = Model::Director::ItemId::riSouvenirs;
    facts.earnedCoins = coins;
    facts.likesCount = giveLike ? 1 : 0;
    // Runs after the switch to the walk, hence the owner reference and the facts built from locals
    // and arguments.
    owner.FireAchievementTrigger(LevelTriggerIds::guestReceivedOrder, facts);
}

GuestQueue& AtSouvenirRackCheckInState::GetGuestQueueOrFail() { return SouvenirQueue(guest); }

// --- AtSouvenirRackCheckInFailedState

bool AtSouvenirRackCheckInFailedState::CanTransitFrom(const GuestState* prev) const {
    return Is<AtSouvenirRackCheckInState>(prev);
}

void AtSouvenirRackCheckInFailedState::Start() { WalkOnAngry().Forget(Platform::CancelReport::ignore); }

// Still needed in this state, because the guest keeps its physical place until the animation ends.
GuestQueue& AtSouvenirRackCheckInFailedState::GetGuestQueueOrFail() { return SouvenirQueue(guest); }

Platform::Task<void> AtSouvenirRackCheckInFailedState::WalkOnAngry() {
    // Keeps the guest alive across the animation, whatever happens to the state that started it.
    const std::shared_ptr<GuestCtl> self = guest.shared_from_this();
    GuestQueue& queue = SouvenirQueue(*self);
    self->FailedOrderLogic(GuestOrderFailContext::commonOrder);
    if (self->obj) self->obj->ClearZidudiOrder();
    // Done before the animation, so the guest stops counting for the action while it still stands
    // in line.
    queue.RemoveAction(self.get());
    Core::Managers::Audio::Sounds::PlayRequestFailed();
    // Without a view there is nothing to wait for, and the guest walks on at once.
    if (self->obj) co_await self->obj->PlayWaitGrey();
    // The level may have ended during the animation; then the guest is neither taken from its
    // physical place nor switched to another state.
    if (!self->isGameState()) co_return;
    // The physical place is released just before the walk, so it stays taken for as long as the
    // guest is standing there.
    queue.RemovePhysical(self.get());
    self->SetState(std::make_shared<GoingToRoomOrCapsuleState>(*self, GuestMoveMood::angry));
}

}  // namespace Model::Game::Guest
