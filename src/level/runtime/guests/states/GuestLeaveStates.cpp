/*
 * Brings a guest from the end of its stay to the moment a wandering controller takes its figure
 * over, and seats side guests. The check-out states walk the guest to the queue, enqueue it on
 * arrival and run its patience timer, which ends in a check-out or a failure. PreLeaveHotelState
 * then shows the rewards and clears the order views, and LeavingHotelState hands the figure over.
 * The rewards must be shown before the order is cleared, because they start at its positions.
 */
#include "level/runtime/guests/states/GuestLeaveStates.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/LevelTriggerIds.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/GuestMoveScenario.h"
#include "level/runtime/guests/GuestQueue.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/rooms/CheckinableCtl.h"
#include "scene/audio/Sounds.h"
#include "scene/hotels/HotelObj.h"
#include "level/runtime/guests/WanderingGuestCtl.h"

namespace Model::Game::Guest {

using namespace Model::GameEvents::Events;
using Model::Director::QueueOrderType;
using World::Hotel::Characters::GuestMoveMood;
using Trigger = TutorialTriggerEvent;

namespace {
GuestQueue& CheckOutQueue(GuestCtl& guest) { return guest.game.guests.GetGuestQueue(QueueOrderType::checkOut); }
}  // namespace

// --- CheckingOutState

std::optional<QueueOrderType> CheckingOutState::moveToQueueType() const { return QueueOrderType::checkOut; }

bool CheckingOutState::CanTransitFrom(const GuestState* prev) const {
    return Is<OccupiedState>(prev) || Is<SleepingState>(prev) || Is<SleepInCapsuleState>(prev);
}

void CheckingOutState::Start() {
    guest.ClearTimers();
    guest.obj->Show(true);
    // A failed order outweighs a smile: a guest with hasFailedOrders set and giveSmile true still
    // walks away angry. Only a guest with neither is neutral.
    const GuestMoveMood mood = guest.main.hasFailedOrders ? GuestMoveMood::angry
                               : guest.giveSmile()        ? GuestMoveMood::happy
                                                          : GuestMoveMood::neutral;
    guest.MoveToQueue(CheckOutQueue(guest), mood);
    if (guest.placeId()) {
        // The place turns dirty as soon as the guest sets off, not when it has checked out, so
        // cleaning need not wait for the queue.
        if (Rooms::CheckinableCtl* place = guest.game.FindCheckinable(*guest.placeId())) place->SetDirty();
    }
    Trigger::Fire(LevelTriggerIds::guestMoveToCheckOut);
}

bool CheckingOutState::ExecuteTick() {
    if (guest.Arrived()) guest.WaitForCheckOut();
    return true;
}

GuestQueue& CheckingOutState::GetGuestQueueOrFail() { return CheckOutQueue(guest); }

// --- ReceptionCheckOutState

bool ReceptionCheckOutState::CanTransitFrom(const GuestState* prev) const { return Is<CheckingOutState>(prev); }

void ReceptionCheckOutState::Start() {
    guest.ClearTimers();
    // Enqueue's result says whether the guest is first, and the order view is created with it.
    // ActivateInQueue can switch on the order of a guest that started further back.
    const bool first = CheckOutQueue(guest).Enqueue(&guest);
    const auto& timer = guest.SetTimer(guest.game.cs->timings().reception());
    guest.obj->CreateZidudiOrder(timer, QueueOrderType::checkOut, guest.giveSmile(), first);
    AnimateGuestAfterTimerState();
    Trigger::Fire(LevelTriggerIds::guestWaitForCheckOut);
}

bool ReceptionCheckOutState::ExecuteTick() {
    // While the timer has not failed, a tick only refreshes the waiting animation. The failure
    // starts a coroutine that is not awaited, so the tick returns without waiting for the angry
    // scene.
    if (!guest.TimerFailedNow()) {
        guest.UpdateTimerStateWaitAnim();
        return true;
    }
    guest.FailOrderPlayAngryAndLeaveHotel(GuestLeaveMode::common, GuestOrderFailContext::checkOut)
        .Forget(Platform::CancelReport::ignore);
    return true;
}

void ReceptionCheckOutState::CheckOut(bool giveLike, int32_t coins, bool giveSmile) {
    guest.UpdateGiveSmile();
    // The task is not awaited: the sound below belongs to the start of the leave scene, not to its
    // end.
    guest.PlayHappyAndLeaveHotel(giveLike, coins, giveSmile, false).Forget(Platform::CancelReport::ignore);
    Core::Managers::Audio::Sounds::PlayCheckOut();
}

void ReceptionCheckOutState::ActivateInQueue() { guest.obj->ActivateZidudiOrder(); }

GuestQueue& ReceptionCheckOutState::GetGuestQueueOrFail() { return CheckOutQueue(guest); }

// --- PreLeaveHotelState

void PreLeaveHotelState::Start() {
    guest.ClearTimers();
    // The three indicators read their start points from the order view, so ClearZidudiOrder has to
    // come last. A guest that leaves without such an order shows none of them, whatever values the
    // state was given.
    if (guest.obj->hasZidudiOrder()) {
        guest.MaybeLikeFlyIndicator(guest.obj->zidudiOrderLikePos(), giveLike);
        guest.MaybeSmileFlyIndicator(guest.obj->zidudiOrderSmilePos(), giveSmile);
        guest.MaybeCoinsFlyIndicator(guest.obj->zidudiOrderCoinsPos(), coins);
        guest.obj->ClearZidudiOrder();
    }
    if (guest.obj->hasZevOrder()) guest.obj->ClearZevOrder();
}

GuestQueue& PreLeaveHotelState::GetGuestQueueOrFail() {
    // A guest that was in no queue before has no queue here, and the base class decides what the
    // request does.
    if (!queue) return GuestState::GetGuestQueueOrFail();
    return *queue;
}

// --- LeavingHotelState

void LeavingHotelState::Start() {
    // The strong pointer keeps the guest through the hand-over. The wanderer is sent on its way
    // before the events, so listeners meet one that already has its route. FinishWanderingGuest
    // comes last because mood and byCar are members of this state and must be read while it is
    // still current.
    const std::shared_ptr<GuestCtl> self = guest.shared_from_this();
    const std::shared_ptr<WanderingGuestCtl> wanderer = self->PrepareWanderingGuest();
    wanderer->LeaveHotel(*self, mood, byCar);
    Model::GameEvents::GameEvents<GuestToWandererEvent>::Fire(GuestToWandererEvent(self.get(), wanderer.get()));
    Model::GameEvents::GameEvents<GuestLeaveEvent>::Fire(GuestLeaveEvent());
    self->FinishWanderingGuest();
}

// --- WanderingState

bool WanderingState::ExecuteTick() {
    throw Core::Utils::InvalidOperationError("No ticks should be executed for wandering guest");
}

// --- Side guests

bool MoveToHangoutPlaceState::CanTransitFrom(const GuestState* prev) const { return Is<SpawningState>(prev); }

void MoveToHangoutPlaceState::Start() {
    const auto& placeId = guest.plan()->placeId;
    // The seat comes from the plan, since a side guest never passes the check-in that would give
    // it a place.
    if (!placeId) throw Core::Utils::GameError("Side guest should have placeId in plan");
    guest.main.placeId = *placeId;
    World::Hotel::Characters::GuestPath path(guest.game.cs->GetPlaceGuestPos(*placeId), GuestMoveMood::neutral);
    const SideGuestInfo info = SideGuestInfo::ForHotel(guest.game.hotel ? guest.game.hotel->id() : 0);
    if (info.enterPlaceScenarioProvider) {
        // The script gets the path and takes over the whole entry, so the callback below is set
        // only for hotels without one.
        guest.MoveByScenario(*info.enterPlaceScenarioProvider(), std::move(path));
        return;
    }
    // A hotel without seat scripts: the walk, and the entry animation at its end.
    GuestCtl* owner = &guest;
    // A plain pointer is enough here because guest controllers live as long as the level. The view
    // has no such promise and is tested.
    path.callbackAfterMove = [owner] {
        if (owner->obj) owner->obj->PlayEnterPlace();
    };
    guest.MoveTo(std::move(path));
}

bool MoveToHangoutPlaceState::ExecuteTick() {
    if (!guest.Arrived()) return true;
    // Sets the guest exactly on its seat, wherever the walk or the script left the figure.
    guest.obj->transform().SetPosition(guest.game.cs->GetPlaceGuestPos(*guest.placeId()));
    guest.WaitForNextOrderAfterOccupied();
    Trigger::Fire(LevelTriggerIds::guestOccupyPlace);
    return true;
}

bool SideGuestNoMoreOrdersState::CanTransitFrom(const GuestState* prev) const { return Is<OccupiedState>(prev); }

void SideGuestNoMoreOrdersState::Start() {
    // The event is all this state does. Its ticks change nothing, so the guest keeps its seat
    // until something outside the state moves it on.
    Model::GameEvents::GameEvents<SideGuestNoMoreOrdersEvent>::Fire(SideGuestNoMoreOrdersEvent());
}

}  // namespace Model::Game::Guest
