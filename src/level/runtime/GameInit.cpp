/*
 * Assembles a playable level from the loaded hotel scene and data already placed in the game.
 * Init2 runs the steps in a fixed order: find the hotel and its navigation mesh, hand them to the
 * scenario, create the static context and player, set the counters, then announce the starting
 * state and register the event handlers. The steps share their results through the fields of the
 * game.
 */
#include "level/runtime/GameInit.h"

#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEventHandler.h"
#include "level/planning/model/timings/NavigationDistanceCalculator.h"
#include "level/runtime/Game.h"
#include "level/runtime/LevelEventHandlers.h"
#include "platform/scene/SceneNavMesh.h"
#include "platform/scene/SceneManager.h"
#include "scene/hotels/HotelObj.h"

namespace Model::Game {

using Model::GameEvents::GameEventHandler;
using namespace Model::GameEvents::Events;

// The game's levelMeta, boosters, upgrades and tweaks must be filled in before this call;
// levelMeta is dereferenced without a check.
void GameInit::Init2() {
    // Game::AddHandler makes a collection only when there is none, so handlers added from here on
    // join this one.
    game.eventHandlerCollection = Model::GameEvents::EventHandlerCollection::AddTo(game.gameObject());
    game.hotel = &World::Hotel::Hotels::HotelObj::GetHotel();
    const auto* navigation = Platform::SceneManager::FindObjectOfType<Platform::SceneNavMesh>();
    if (!navigation) throw Core::Utils::InvalidOperationError("The hotel scene has no navigation mesh");
    // Built from the scene's mesh before SetLevel, which takes the calculator along with the
    // hotel.
    game.distanceCalculator =
        std::make_shared<const Model::Director::NavigationDistanceCalculator>(navigation->sharedMesh());
    game.scenario.SetLevel({game.hotel, game.levelMeta, game.distanceCalculator, game.boosters.boosters,
                            game.admTweaks, game.recommendUpgrades});
    // The scenario returns a pointer to const while the game keeps a mutable one; the cast shares
    // ownership and copies nothing. This context uses the upgrades active in the level, whereas
    // the recommended ones went in through SetLevel.
    game.cs = std::const_pointer_cast<Model::Director::ContextStaticImpl>(
        game.scenario.CreateContextStatic(game.activeUpgrades, game.boosters.boosters, game.levelMeta->guests()));
    game.scenario.CreatePlayer();
    game.time.levelTimeLeft = static_cast<float>(game.levelMeta->timeLimitSeconds());
    game.guests.counter = game.levelMeta->guests();
    // Fires the state event at once. Listeners find the time left and guest counter already set,
    // but the hotel's link to the game and the handlers below come afterwards.
    game.SetState(GameState::starting);
    game.hotel->game = &game;
    InitGuestQueues();
    RegisterLevelHandlers();
    ResetHotel();
}

void GameInit::InitGuestQueues() {
    // The guest queues, the reception's taps, the rooms and capsules, the order
    // places, the station controllers and the heroes join here with their
    // controllers.
}

// Install sets up the reactions once per process, while the AddToGame calls are made for each
// level's own game. An event type missing from this list gets no handler from here.
void GameInit::RegisterLevelHandlers() {
    LevelEventHandlers::Install();
    GameEventHandler::AddToGame<GuestOrderClickedEvent>(game);
    GameEventHandler::AddToGame<CheckinableClickedEvent>(game);
    GameEventHandler::AddToGame<OrderPlaceClickedEvent>(game);
    GameEventHandler::AddToGame<EntityClickedEvent>(game);
    GameEventHandler::AddToGame<GuestWaitForCheckInEvent>(game);
    GameEventHandler::AddToGame<GuestFailedToCheckInEvent>(game);
    GameEventHandler::AddToGame<ItemDropToTrashEvent>(game);
    GameEventHandler::AddToGame<GuestFailedToOrderingEvent>(game);
    GameEventHandler::AddToGame<EntityOrderFailedEvent>(game);
    GameEventHandler::AddToGame<GuestLeaveEvent>(game);
    GameEventHandler::AddToGame<SideGuestNoMoreOrdersEvent>(game);
    GameEventHandler::AddToGame<GuestValetFailedEvent>(game);
    GameEventHandler::AddToGame<TutorialOverlayEnterEvent>(game);
    GameEventHandler::AddToGame<TutorialOverlayExitEvent>(game);
    GameEventHandler::AddToGame<TutorialActionEvent>(game);
}

void GameInit::ResetHotel() {
    // Resets the check-in places, the order places and the stations, in that order,
    // once the level has their controllers.
}

void GameInit::StartEntities() {
    // Starts every station controller, in map order, once the level has them.
}

}  // namespace Model::Game
