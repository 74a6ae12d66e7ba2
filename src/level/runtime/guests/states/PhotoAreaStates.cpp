/*
 * Brings a guest to the photo queue, makes it wait there under a timer, and sends it out of the
 * hotel happy or angry. The walking state switches to the waiting state on arrival, which enqueues
 * the guest and shows its order. From there either CompleteOrder starts the happy exit or a failed
 * timer starts the angry one. Both states find their queue through the same helper, which throws
 * if the hotel has no photo queue type configured.
 */
#include "level/runtime/guests/states/PhotoAreaStates.h"

#include "foundation/events/EventsTutorial.h"
#include "level/planning/model/timings/Timings.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/LevelTriggerIds.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/GuestQueue.h"
#include "level/runtime/guests/Guests.h"
#include "scene/audio/Sounds.h"

namespace Model::Game::Guest {

using Model::Director::QueueOrderType;
using Model::GameEvents::Events::TutorialTriggerEvent;

namespace {
QueueOrderType PhotoQueueType(const GuestCtl& guest) {
    const auto& type = guest.game.cs->entityInfo().photoAreaQueueOrderType;
    if (!type) throw Core::Utils::InvalidOperationError("The hotel has no photo area");
    return *type;
}
GuestQueue& PhotoQueue(GuestCtl& guest) { return guest.game.guests.GetGuestQueue(PhotoQueueType(guest)); }

// Takes the guest as a shared pointer by value, so the coroutine frame keeps it alive until the
// exit is over. The tutorial trigger fires only after PlayHappyAndLeaveHotel has finished.
Platform::Task<void> LeaveAfterPhoto(std::shared_ptr<GuestCtl> guest, bool giveLike, int32_t coins) {
    co_await guest->PlayHappyAndLeaveHotel(giveLike, coins, false, true);
    TutorialTriggerEvent::Fire(LevelTriggerIds::guestGoingToExitFromPhotoArea);
}
}  // namespace

// --- GoingToPhotoAreaState

std::optional<QueueOrderType> GoingToPhotoAreaState::moveToQueueType() const { return PhotoQueueType(guest); }

void GoingToPhotoAreaState::Start() { guest.MoveToQueue(PhotoQueue(guest), mood); }

bool GoingToPhotoAreaState::ExecuteTick() {
    // The switch replaces this state, so nothing but the return follows it.
    if (guest.Arrived()) guest.SetState(std::make_shared<AtPhotoAreaState>(guest));
    return true;
}

GuestQueue& GoingToPhotoAreaState::GetGuestQueueOrFail() { return PhotoQueue(guest); }

// --- AtPhotoAreaState

bool AtPhotoAreaState::CanTransitFrom(const GuestState* prev) const { return Is<GoingToPhotoAreaState>(prev); }

void AtPhotoAreaState::Start() {
    guest.ClearTimers();
    // The guest enters the queue on arrival, before its order is built, because the order view
    // needs the result of Enqueue. ActivateInQueue can activate that view later.
    const bool first = PhotoQueue(guest).Enqueue(&guest);
    // Old timers are cleared first, so the wait starts from the full photoCamera time, and the
    // order view receives this same timer.
    const auto& timer = guest.SetTimer(guest.game.cs->timings().photoCamera());
    if (guest.obj) guest.obj->CreateZidudiOrder(timer, PhotoQueueType(guest), false, first);
    AnimateGuestAfterTimerState();
    TutorialTriggerEvent::Fire(LevelTriggerIds::guestWaitForPhotoAreaOrder);
    Core::Managers::Audio::Sounds::PlayRequest();
}

bool AtPhotoAreaState::ExecuteTick() {
    // While the timer has not failed, a tick only refreshes the waiting animation; the tick that
    // sees the failure starts the angry exit instead.
    if (!guest.TimerFailedNow()) {
        guest.UpdateTimerStateWaitAnim();
        return true;
    }
    guest.FailOrderPlayAngryAndLeaveHotel(GuestLeaveMode::onFootOnly, GuestOrderFailContext::checkOut)
        .Forget(Platform::CancelReport::ignore);
    return true;
}

void AtPhotoAreaState::ActivateInQueue() {
    // A guest without a view still keeps its place and its timer; only the display step is
    // skipped.
    if (guest.obj) guest.obj->ActivateZidudiOrder();
}

void AtPhotoAreaState::CompleteOrder(bool giveLike, int32_t coins) {
    GuestCtl& owner = guest;  // the leave switches this state away
    LeaveAfterPhoto(owner.shared_from_this(), giveLike, coins).Forget(Platform::CancelReport::ignore);
    Model::AchievementsModel::AchievementTriggerContext facts;
    // The facts are built from the arguments alone, so they stay valid after the leave has begun.
    // A liked photo worth 5 coins reports earnedCoins 5 and likesCount 1.
    facts.earnedCoins = coins;
    facts.likesCount = giveLike ? 1 : 0;
    owner.FireAchievementTrigger(LevelTriggerIds::photoAreaOrdered, facts);
}

GuestQueue& AtPhotoAreaState::GetGuestQueueOrFail() { return PhotoQueue(guest); }

}  // namespace Model::Game::Guest
