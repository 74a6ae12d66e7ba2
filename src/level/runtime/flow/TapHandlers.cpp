/*
 * Translates taps into work for the heroes. Most taps don't act at once but add a step to Zev's or
 * Zidudi's queue; checking in the selected guest is the exception and goes straight to the guests.
 * Taps are ignored unless the level is playing. The event handlers are installed once and receive
 * the level as an argument, while the two reception methods are called directly.
 */
#include "level/runtime/flow/TapHandlers.h"

#include "foundation/events/EventsLevel.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/guests/states/GuestLeaveStates.h"
#include "level/runtime/guests/states/TaxiStates.h"
#include "level/runtime/heroes/CharQueue.h"
#include "level/runtime/heroes/ZevSteps.h"
#include "level/runtime/heroes/ZidudiSteps.h"
#include "level/runtime/rooms/CheckinableCtl.h"
#include "level/runtime/rooms/OrderPlaceCtl.h"
#include "level/runtime/stations/EntityCtl.h"

namespace Model::Game {

using namespace Model::GameEvents::Events;
using namespace Model::Game::Queue;

void LevelTapHandlers::Install() {
    CheckinableClickedEvent::handling = [](const CheckinableClickedEvent& ev, Game& game) {
        Rooms::CheckinableCtl* place = ev.ch.Get();
        // The Ref may yield null if the place is gone, so it is tested before use.
        if (!game.isPlaying() || !place) return;
        Guest::GuestCtl* selected = game.interact.checkInModeGuestCtl;
        // The order of the branches is the priority. A selected guest who can't take this place
        // doesn't block the tap: it falls through to delivery and then to cleaning.
        if (selected && place->isClean() && place->CanCheckinGuest(*selected)) {
            game.guests.CheckInGuest(place->id());
        } else if (place->isGuestOrder() || place->canDeliverLuggage()) {
            game.zevQueue->Enqueue(std::make_shared<OrderDeliveryStep>(place->id(), std::nullopt));
        } else if (place->isDirty()) {
            game.zevQueue->Enqueue(std::make_shared<CheckinableCleanStep>(place->id(), false));
        }
    };
    OrderPlaceClickedEvent::handling = [](const OrderPlaceClickedEvent& ev, Game& game) {
        OrderPlaceCtl* place = ev.place.Get();
        if (!game.isPlaying() || !place || place->state() != Model::Director::OrderPlaceState::guestOrder) return;
        game.zevQueue->Enqueue(std::make_shared<OrderDeliveryStep>(place->id(), std::nullopt));
    };
    EntityClickedEvent::handling = [](const EntityClickedEvent& ev, Game& game) {
        Entities::EntityCtl* entity = ev.entity.Get();
        if (!game.isPlaying() || !entity) return;
        // The station itself says who works it, and that decides which hero's queue gets the step.
        if (entity->actor() == Entities::EntityActor::zidudi) {
            game.zidudiQueue->Enqueue(std::make_shared<ZidudiEntityStep>(entity->entityId()));
        } else {
            game.zevQueue->Enqueue(std::make_shared<ZevEntityStep>(entity->entityId(), false));
        }
    };
    GuestOrderClickedEvent::handling = [](const GuestOrderClickedEvent& ev, Game& game) {
        Guest::GuestCtl* guest = ev.guestCtl.Get();
        if (!game.isPlaying() || !guest || !guest->state()) return;
        // A tap on a guest means different things by its state: check-in, check-out or a trip to
        // the taxi stand. In other states it does nothing.
        const Guest::GuestState* state = guest->state();
        if (Guest::Is<Guest::ReceptionCheckInState>(state)) {
            // No new step is queued while a guest is already selected for check-in.
            if (!game.interact.checkInModeGuestCtl) game.zidudiQueue->Enqueue(std::make_shared<ZidudiCheckInStep>());
        } else if (Guest::Is<Guest::ReceptionCheckOutState>(state)) {
            game.zidudiQueue->Enqueue(std::make_shared<ZidudiCheckOutStep>());
        } else if (Guest::Is<Guest::AtTaxiStandState>(state)) {
            game.zidudiQueue->Enqueue(std::make_shared<ZidudiEntityStep>(Model::Director::EntityId::llTaxiStand));
        }
    };
    // LevelEventHandlers assigns an empty handler to this same event, and the later assignment
    // replaces the earlier. This one must be installed second for the mode to stop.
    GuestFailedToCheckInEvent::handling = [](const GuestFailedToCheckInEvent& ev, Game& game) {
        // Only the selected guest's failure ends the mode; another guest failing leaves the
        // selection alone.
        if (ev.guest.Get() && game.interact.checkInModeGuestCtl == ev.guest.Get()) game.interact.StopCheckInMode();
    };
}

void LevelTapHandlers::OnReceptionCheckInClicked(Game& game) {
    // Unlike a tap on the guest, this queues the step even when a guest is already selected.
    if (game.isPlaying()) game.zidudiQueue->Enqueue(std::make_shared<ZidudiCheckInStep>());
}

void LevelTapHandlers::OnReceptionCheckOutClicked(Game& game) {
    if (game.isPlaying()) game.zidudiQueue->Enqueue(std::make_shared<ZidudiCheckOutStep>());
}

}  // namespace Model::Game
