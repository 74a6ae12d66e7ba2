/*
 * Turns a lesson's action id into calls on the running level. Perform first sorts out the station
 * actions, which StationOf maps to an entity, partly by the hotel's id, and which end as a click
 * event on it. The remaining ids go through a switch that queues desk steps, fires room clicks,
 * adds guests or changes rooms, timers and boosters directly. RoomAt and LastGuest pick the
 * targets and throw when there is none. Install connects Perform and the tutorial pause to the
 * tutorial events.
 */
#include "level/runtime/tutorial/LevelTutorialActions.h"

#include <map>
#include <memory>
#include <optional>
#include <stdexcept>
#include <vector>

#include <fmt/format.h>

#include "common/EntityId.h"
#include "common/ItemId.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "foundation/events/EventsTutorial.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/heroes/CharQueue.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/heroes/ZidudiSteps.h"
#include "level/runtime/rooms/OrderPlaceCtl.h"
#include "level/runtime/rooms/RoomCtl.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/scenario/ScenarioPlayer.h"
#include "level/runtime/stations/EntityCtl.h"
#include "scene/hotels/HotelObj.h"

namespace Model::Game::LevelTutorialActions {
namespace {

using A = Core::AppModule::Tutorial::TutorialActionId;
using Model::Director::EntityId;
using Model::Director::ItemId;
using Model::Director::Scenario::GuestPlannedOrder;
using Model::Director::Scenario::GuestSpecialOrder;
using namespace Model::GameEvents::Events;

// A level without a hotel scene gives 0, which matches no entry in the hotel tables below, so
// hotel-dependent actions then find no target.
int32_t HotelOf(const Game& game) { return game.hotel ? game.hotel->id() : 0; }

// The entity a station action taps; hotel-dependent ones by the level's hotel scene.
std::optional<EntityId> StationOf(A action, int32_t hotel) {
    // A hotel missing from the table yields nullopt and not a default entity: activateKitchen, for
    // example, has no entry for hotel 6.
    auto byHotel = [hotel](std::initializer_list<std::pair<int32_t, EntityId>> table) -> std::optional<EntityId> {
        for (const auto& [id, entity] : table)
            if (id == hotel) return entity;
        return std::nullopt;
    };
    switch (action) {
        case A::activateBathrobe: return EntityId::llBathrobeCupboard;
        case A::activateShow: return EntityId::rpShow;
        case A::activateParking: return EntityId::rpParking;
        case A::activateLaundry:
            return byHotel({{1, EntityId::esLaundry}, {2, EntityId::llCleaner}, {6, EntityId::nlLaundry}});
        case A::activateCoffee:
            return byHotel({{1, EntityId::esCoffeeMaker}, {2, EntityId::llSangriaPot}, {3, EntityId::bcMulledWinePot},
                            {6, EntityId::nlCoffeeMachine}, {8, EntityId::trBeverageMachine}});
        case A::activateCheese: return EntityId::bcCheeseStorage;
        case A::activateChicken: return EntityId::bcChickenFreezer;
        case A::activateTandoor: return EntityId::rpTandoor;
        case A::activateMasala: return EntityId::rpMasalaSource;
        case A::activateGinger: return EntityId::rpGingerSource;
        case A::activateRice: return EntityId::rpChickenRice;
        case A::activateSalad: return EntityId::rpChickenSalad;
        case A::activateTeaMaker: return EntityId::rpTeaMaker;
        case A::activateWoodpiles: return EntityId::bcWoodpile;
        case A::activateBlender: return EntityId::riBlender;
        case A::activateMilkShake: return EntityId::mbMilkshakeMaker;
        case A::activateCoconut: return EntityId::riCoconutBasket;
        case A::activateWatermelon: return EntityId::riWatermelonBasket;
        case A::activateTunaBasket: return EntityId::riTunaBasket;
        case A::activateGrill: return EntityId::riGrill;
        case A::activateSouvenirs: return EntityId::riSouvenirRack;
        case A::activateFirebox: return EntityId::bcFirebox;
        case A::activateFireplace: return EntityId::bcFireplace;
        case A::activateKitchen:
            return byHotel({{1, EntityId::esSandwichMaker}, {2, EntityId::llKitchen}, {3, EntityId::bcKitchen},
                            {8, EntityId::trOven}});
        case A::activateFruits: return EntityId::bcMulledWineFruits;
        case A::activateCupcake: return EntityId::bcMulledWineCupcake;
        case A::activateCake: return EntityId::bcMulledWineCake;
        case A::activateOven: return EntityId::nlOven;
        case A::activateTomato: return EntityId::nlTomatoKitchen;
        case A::activateCream: return EntityId::nlCreamKitchen;
        case A::activateWaffles: return EntityId::nlWafflesTable;
        case A::activateBuns: return EntityId::nlBunsTable;
        case A::activateMustard: return EntityId::trMustardBlackBurger;
        case A::activateMarshmallow: return EntityId::trMarshmallowCocktail;
        case A::clickSleepCapsuleBtn: return EntityId::nlSleepCapsuleButton;
        case A::clickGarbageRecycling: return EntityId::riGarbageRecycling;
        case A::clickLuggageRack:
            return byHotel({{6, EntityId::nlLuggageRack}, {7, EntityId::mbLuggageRack}, {8, EntityId::trLuggageRack}});
        case A::clickKneadingMachine: return EntityId::mbKneadingMachine;
        case A::clickSnackreck: return EntityId::mbSnackTable;
        case A::clickSnacStorage: return EntityId::mbSnackStorage;
        case A::clickAquarium: return EntityId::mbAquarium;
        case A::clickOven: return EntityId::mbOven;
        case A::clickOvenStorage: return EntityId::mbOvenStorage;
        default: return std::nullopt;
    }
}

// Goes by the numeric values of the enum, so it must be kept in step with both the enum's
// numbering and StationOf: an action with a case there but outside these ranges never reaches it.
// The ranges have gaps; 14 and 30, for example, answer false and go on to Perform's own switch.
bool IsStationAction(A action) {
    const auto v = static_cast<int32_t>(action);
    return v == 8 || (v >= 12 && v <= 13) || (v >= 15 && v <= 29) || (v >= 31 && v <= 45) || v == 47 ||
           (v >= 54 && v <= 62);
}

// The room at a position of the level's room ids; -1 the last.
Rooms::RoomCtl& RoomAt(Game& game, int position) {
    const auto& ids = game.cs->roomIds();
    // With four rooms, -1 gives index 3, the same room as position 3, while position 4 throws. For
    // an empty list the subtraction wraps around to a huge index, which is harmless because the
    // check below comes before ids is read.
    const size_t index = position < 0 ? ids.size() - 1 : static_cast<size_t>(position);
    if (ids.empty() || index >= ids.size())
        throw std::out_of_range(fmt::format("The level has no room at position {0}", position));
    // A position is only an index into roomIds; the room itself is found by the id stored there. A
    // listed id without a room therefore gets an error of its own, naming the id.
    Rooms::RoomCtl* room = game.FindRoom(ids[index]);
    if (!room) throw std::out_of_range(fmt::format("Key {0} not found in rooms", ids[index]));
    return *room;
}

// Searches from the back of the scenario's guest list and skips entries that are not a GuestCtl,
// so the result is the last real match and not simply the last entry. The reference is never null;
// an empty list or one without a match throws.
Guest::GuestCtl& LastGuest(Game& game) {
    const auto& guests = game.scenario.player->Guests();
    for (auto it = guests.rbegin(); it != guests.rend(); ++it)
        if (auto* guest = dynamic_cast<Guest::GuestCtl*>(it->get())) return *guest;
    throw std::out_of_range("The level has no guest yet");
}

void OccupyWithLastGuest(Game& game, Rooms::RoomCtl& room) {
    Guest::GuestCtl& guest = LastGuest(game);
    // The lesson's guest is one of the level's guests (its door closed lowered the guests
    // still expected): put into its room, it counts as checked in, once, toward the goal.
    if (!guest.placeId()) game.values.Add(1, 0, 0, 0, 0, 0, 0);
    // The room's side is settled first: it is reserved for the guest, occupied and its door shut
    // by the time TutorialOccupyRoom hands the guest the room's id.
    room.SetReserved(&guest);
    room.SetOccupied();
    // DecreaseGuestCounter is not called here; that belongs to the close-door actions in Perform.
    room.CloseDoor(false);
    guest.TutorialOccupyRoom(room.id());
}

// Covers hotels 1 to 8. Any other id, also the 0 of a level without a hotel, gives nullopt, and
// the caller then adds no guest.
std::optional<ItemId> HotelDrink(int32_t hotel) {
    static const std::map<int32_t, ItemId> drinks{
        {1, ItemId::esCoffee}, {2, ItemId::llSangria},   {3, ItemId::bcMulledWine}, {4, ItemId::rpMasalaTea},
        {5, ItemId::riSmoothie}, {6, ItemId::nlCoffee}, {7, ItemId::mbBatido},     {8, ItemId::trCocktail}};
    auto found = drinks.find(hotel);
    return found == drinks.end() ? std::nullopt : std::optional<ItemId>(found->second);
}

// Only hotels 1 and 2 have an entry; elsewhere addTutorialSandwichGuest adds nobody.
std::optional<ItemId> HotelSandwich(int32_t hotel) {
    if (hotel == 1) return ItemId::esSandwich;
    if (hotel == 2) return ItemId::llPaella;
    return std::nullopt;
}

void AddGuest(Game& game, std::vector<GuestPlannedOrder> orders, std::optional<GuestSpecialOrder> special = std::nullopt) {
    game.guests.AddTutorialGuest(std::move(orders), std::nullopt, std::nullopt, special);
}

}  // namespace

// True means that the id is one of the level's, not that something happened: activateLaundry in
// hotel 3 finds no entity, fires nothing and still answers true. A missing room or guest is
// reported by an exception instead.
bool Perform(A action, Game& game) {
    if (IsStationAction(action)) {
        if (auto entity = StationOf(action, HotelOf(game)))
            GameEvents::GameEvents<EntityClickedEvent>::Fire(EntityClickedEvent(&game.GetEntity(*entity)));
        return true;
    }
    switch (action) {
        case A::activateCheckInGuest:
            // Only enqueued here, so Perform can return before the check-in has taken place. The
            // check-out, taxi and camera steps work the same way.
            game.zidudiQueue->Enqueue(std::make_shared<Queue::ZidudiCheckInStep>());
            return true;
        // Positions count from 0 in roomIds. RoomAt throws before CheckInGuest is called, so a
        // level with too few rooms checks nobody in.
        case A::activateCheckInToFirstRoom: game.guests.CheckInGuest(RoomAt(game, 0).id()); return true;
        case A::activateCheckInToSecondRoom: game.guests.CheckInGuest(RoomAt(game, 1).id()); return true;
        case A::activateCheckInToThirdRoom: game.guests.CheckInGuest(RoomAt(game, 2).id()); return true;
        case A::activateCheckInToFourthRoom: game.guests.CheckInGuest(RoomAt(game, 3).id()); return true;
        case A::activateCheckInToLastRoom: game.guests.CheckInGuest(RoomAt(game, -1).id()); return true;
        case A::activateCheckOutGuest:
            game.zidudiQueue->Enqueue(std::make_shared<Queue::ZidudiCheckOutStep>());
            return true;
        case A::activateTaxi:
            game.zidudiQueue->Enqueue(std::make_shared<Queue::ZidudiEntityStep>(EntityId::llTaxiStand));
            return true;
        case A::activateCamera:
            game.zidudiQueue->Enqueue(std::make_shared<Queue::ZidudiEntityStep>(EntityId::trCamera));
            return true;
        case A::activateSpecialGuestPlace: {
            // begin() of an empty container must not be dereferenced. When there are several
            // places, the first in the container's order is used.
            if (game.orderPlaces.empty()) throw std::out_of_range("The level has no order place");
            OrderPlaceCtl& place = *game.orderPlaces.begin()->second;
            // The order is set before the click is fired, so the click's handlers already find it
            // on the place.
            place.SetGuestOrder();
            GameEvents::GameEvents<OrderPlaceClickedEvent>::Fire(OrderPlaceClickedEvent(&place));
            return true;
        }
        case A::clickFirstRoom:
        case A::clickSecondRoom:
        case A::clickThirdRoom:
        case A::clickFourthRoom:
        case A::clickLastRoom: {
            // Needs the ids from clickFirstRoom to clickFourthRoom to be consecutive in the enum:
            // clickThirdRoom minus clickFirstRoom gives position 2. The last room is told apart
            // first, as RoomAt takes -1 for it.
            const int position = action == A::clickLastRoom ? -1 : static_cast<int>(action) - static_cast<int>(A::clickFirstRoom);
            GameEvents::GameEvents<CheckinableClickedEvent>::Fire(CheckinableClickedEvent(&RoomAt(game, position)));
            return true;
        }
        case A::clickLastSleepCapsule: {
            const auto& places = game.cs->placeIds();
            // back() needs a non-empty list. The target comes from placeIds and not from roomIds,
            // so RoomAt cannot be used for it.
            if (places.empty()) throw std::out_of_range("The level has no check-in place");
            GameEvents::GameEvents<CheckinableClickedEvent>::Fire(
                CheckinableClickedEvent(&game.GetCheckinable(places.back())));
            return true;
        }
        case A::addTutorialGuest: AddGuest(game, {}); return true;
        case A::addTaxiGuest: AddGuest(game, {}, GuestSpecialOrder::taxi); return true;
        case A::addPhotoGuest: AddGuest(game, {}, GuestSpecialOrder::photo); return true;
        case A::addBathrobeGuest: AddGuest(game, {GuestPlannedOrder(20, ItemId::llBathrobe)}); return true;
        case A::addTutorialCoffeeGuest:
            if (auto drink = HotelDrink(HotelOf(game))) AddGuest(game, {GuestPlannedOrder(20, *drink)});
            return true;
        case A::addTutorialSandwichGuest:
            if (auto sandwich = HotelSandwich(HotelOf(game))) AddGuest(game, {GuestPlannedOrder(20, *sandwich)});
            return true;
        case A::zevStepBack: {
            const auto delivery = game.cs->GetPlaceDeliveryPos(RoomAt(game, 0).id());
            // The path is a single point, the second half of the first room's delivery pair; the
            // first half is not used.
            game.zev->SetPath({delivery.second});
            return true;
        }
        case A::zevToStartPosition: game.zev->MoveToInitialPoint(); return true;
        case A::enableGuestsGreenInfinitePatient:
            // Green and red share this one field, so enabling one replaces the other, and it holds
            // until the disable action resets it.
            game.guests.infiniteState = Model::Director::GuestTimerState::green;
            return true;
        case A::enableGuestsRedInfinitePatient:
            game.guests.infiniteState = Model::Director::GuestTimerState::red;
            return true;
        case A::disableGuestsInfinitePatient:
            game.guests.infiniteState.reset();
            // Switches off what useConfettiBooster switches on, so a lesson that ends the fixed
            // timers ends the confetti with them.
            game.boosters.ConfettiAction(false);
            return true;
        case A::occupyFirstRoom: OccupyWithLastGuest(game, RoomAt(game, 0)); return true;
        case A::occupySecondRoom: OccupyWithLastGuest(game, RoomAt(game, 1)); return true;
        case A::occupyThirdRoom: OccupyWithLastGuest(game, RoomAt(game, 2)); return true;
        case A::occupyFourthRoom: OccupyWithLastGuest(game, RoomAt(game, 3)); return true;
        case A::occupyLastRoom: OccupyWithLastGuest(game, RoomAt(game, -1)); return true;
        case A::closeFirstRoomDoor:
        case A::closeSecondRoomDoor:
        case A::closeThirdRoomDoor:
        case A::closeFourthRoomDoor:
        case A::closeLastRoomDoor: {
            // The same offset rule as for the room clicks: the four close ids must follow one
            // another in the enum, so closeSecondRoomDoor gives position 1.
            const int position =
                action == A::closeLastRoomDoor ? -1 : static_cast<int>(action) - static_cast<int>(A::closeFirstRoomDoor);
            RoomAt(game, position).CloseDoor(false);
            // Runs only after RoomAt has found the room, so a failed lookup leaves the counter as
            // it was.
            game.guests.DecreaseGuestCounter();
            return true;
        }
        case A::dropRightItem: game.zev->TryDropRightItemIfAny(); return true;
        case A::dropLeftItem: game.zev->TryDropLeftItemIfAny(); return true;
        case A::useConfettiBooster: game.boosters.ConfettiAction(true); return true;
        case A::useSuperBloomBooster: game.boosters.SuperBloomAction(); return true;
        case A::makeLastThreeRoomsDirty: {
            const auto n = static_cast<int32_t>(game.rooms.size());
            // These are room ids and not positions as in RoomAt: with 8 rooms, ids 7, 6 and 5 are
            // looked up. They are handled one by one, so when a later id is missing, the rooms
            // before it are already dirty when the error is thrown.
            for (int32_t id : {n - 1, n - 2, n - 3}) {
                Rooms::RoomCtl* room = game.FindRoom(id);
                if (!room) throw std::out_of_range(fmt::format("Key {0} not found in rooms", id));
                room->SetDirty();
            }
            return true;
        }
        case A::makeLastGuestMoveToChekOut: LastGuest(game).MoveToCheckOut(); return true;
        // Not an action of the level; nothing has been changed on this path.
        default: return false;
    }
}

// The handlers capture nothing and get the running Game with each event, so one installation
// serves every later level. Each assignment replaces the handler that was set before.
void Install() {
    // While a bubble is shown the level's time stands still.
    TutorialOverlayEnterEvent::handling = [](const TutorialOverlayEnterEvent&, Game& game) {
        // Set on enter and cleared on exit, so the two events have to come in pairs for the
        // level's time to go on.
        game.time.SetTutorialPause(true);
    };
    TutorialOverlayExitEvent::handling = [](const TutorialOverlayExitEvent&, Game& game) {
        game.time.SetTutorialPause(false);
    };
    // The answer of Perform is dropped, so ids that are not the level's pass without effect here.
    // Errors from its lookups are not caught in this handler.
    TutorialActionEvent::handling = [](const TutorialActionEvent& ev, Game& game) { Perform(ev.actionId, game); };
}

}  // namespace Model::Game::LevelTutorialActions
