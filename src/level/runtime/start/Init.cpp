/*
 * Binds a Game to the loaded hotel scene and builds what the level runs on. Init2 is the entry and
 * its order matters: the navigation mesh gives the distances, these go into the level data, and
 * that gives the context that later steps read. Controllers for rooms, capsules, order places and
 * heroes are then created, owned by Game and handed their scene objects. ResetHotel serves both
 * the end of this setup and the end of the level, while StartEntities and PreloadResources are
 * separate steps called by GameLevel.
 */
#include "level/runtime/start/Init.h"

#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEventHandler.h"
#include "level/planning/model/timings/NavigationDistanceCalculator.h"
#include "level/runtime/scenario/HotelDistanceTables.h"
#include "level/runtime/autoplay/Autoplay.h"
#include "level/runtime/autoplay/AutoplayReplay.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/heroes/CharQueue.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/heroes/ZidudiCtl.h"
#include "level/runtime/rooms/CheckinableCtl.h"
#include "level/runtime/rooms/OrderPlaceCtl.h"
#include "level/runtime/rooms/RoomCtl.h"
#include "level/runtime/rooms/SleepCapsuleCtl.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/start/LevelAssets.h"
#include "level/runtime/flow/EventHandlers.h"
#include "level/runtime/flow/TapHandlers.h"
#include "level/runtime/guests/GuestSkinProvider.h"
#include "level/runtime/stations/LevelStations.h"
#include "level/runtime/tutorial/LevelTutorialActions.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneNavMesh.h"
#include "platform/scene/SceneManager.h"
#include "scene/characters/HeroObj.h"
#include "scene/hotels/HotelObj.h"
#include "scene/rooms/SleepCapsuleObj.h"
#include "scene/tutorial/HighlightElementId.h"

namespace Model::Game {

using Model::GameEvents::GameEventHandler;
using namespace Model::GameEvents::Events;

// Expects PrepareLevel to have filled in the level meta, upgrades, boosters and tweaks. An
// exception from here is caught there and makes PrepareLevel return false.
void GameInit::Init2() {
    game.eventHandlerCollection = Model::GameEvents::EventHandlerCollection::AddTo(game.gameObject());
    game.hotel = &World::Hotel::Hotels::HotelObj::GetHotel();
    const auto* navigation = Platform::SceneManager::FindObjectOfType<Platform::SceneNavMesh>();
    if (!navigation) throw Core::Utils::InvalidOperationError("The hotel scene has no navigation mesh");
    game.distanceCalculator = std::make_shared<const Model::Director::NavigationDistanceCalculator>(
        navigation->sharedMesh(), HotelDistanceTables::Load(game.hotel->id(), *navigation->sharedMesh()));
    // Must come before CreateContextStatic, which builds on this level data. The recommended
    // upgrades go in here, while the active ones go into the context below.
    game.scenario.SetLevel({game.hotel, game.levelMeta, game.distanceCalculator, game.boosters.boosters,
                            game.admTweaks, game.recommendUpgrades});
    // The const is cast away because GameScenario::UpdateTimings later changes this context in
    // place.
    game.cs = std::const_pointer_cast<Model::Director::ContextStaticImpl>(
        game.scenario.CreateContextStatic(game.activeUpgrades, game.boosters.boosters, game.levelMeta->guests()));
    // The player only exists from here on; its ticks begin when StartLevel calls Run.
    game.scenario.CreatePlayer();
    game.time.levelTimeLeft = static_cast<float>(game.levelMeta->timeLimitSeconds());
    game.guests.counter = game.levelMeta->guests();
    game.SetState(GameState::starting);
    game.hotel->game = &game;
    InitGuestQueues();
    // A loop that is already installed is kept; the default fills the slot only when it is empty.
    if (!GameAutoplay::loop) GameAutoplay::loop = &AutoplayReplay::Loop;
    RegisterLevelHandlers();
    // The hotel shows the level's upgrades.
    game.hotel->SetTiers(game.activeUpgrades);
    // Has to follow InitGuestQueues, which fills the maps of places that this walks.
    ResetHotel();
}

void GameInit::InitGuestQueues() {
    World::Hotel::Hotels::HotelObj& hotel = *game.hotel;
    game.guests.queues.clear();
    for (const auto& info : hotel.guestQueueInfos) game.guests.queues.push_back(std::make_unique<GuestQueue>(*info));
    game.checkinables.clear();
    game.rooms.clear();
    for (const auto& room : hotel.rooms) {
        auto ctl = std::make_unique<Rooms::RoomCtl>(game, room->id(), *room);
        room->Init(game, *ctl);
        // The raw pointer is taken before the move on the next line. checkinables owns the
        // controller and rooms only refers to it, so an entry must not leave checkinables while
        // rooms still lists it.
        game.rooms[room->id()] = ctl.get();
        game.checkinables[room->id()] = std::move(ctl);
    }
    // The capsule lesson points at the capsule its taps act on: the level's last place.
    const auto& placeIds = game.cs->placeIds();
    for (const auto& capsule : hotel.sleepCapsules) {
        auto ctl = std::make_unique<Rooms::SleepCapsuleCtl>(game, capsule->id(), *capsule);
        capsule->Init(game, *ctl);
        game.checkinables[capsule->id()] = std::move(ctl);
        using View::Components::HighlightElemId;
        using View::Components::TutorialKit::HighlightElementId;
        // With place ids ending in 7, 8, capsule 8 gets the mark. Another capsule that already
        // carries a mark has it set to none, so the lesson finds one target; a capsule without a
        // mark component is left alone.
        if (!placeIds.empty() && capsule->id() == placeIds.back())
            HighlightElementId::Mark(capsule->gameObject(), HighlightElemId::hotelCapsulesBubble);
        else if (auto* mark = capsule->GetComponent<HighlightElementId>()) mark->SetId(HighlightElemId::none);
    }
    game.orderPlaces.clear();
    for (const auto& place : hotel.orderPlaces) {
        // The scene object receives a reference to the controller before ownership moves into the
        // map. Moving a unique_ptr does not move the controller, so the reference stays good.
        auto ctl = std::make_unique<OrderPlaceCtl>(game, place->id(), *place);
        place->Init(game, *ctl);
        game.orderPlaces[place->id()] = std::move(ctl);
    }
    // A hotel may have no reception desk; InitHeroes allows for that as well.
    if (hotel.receptionDesk) hotel.receptionDesk->Init(game);
    InitHeroes();
    InitEntities();
}

// Every station of the level model, each with the controller of its kind.
void GameInit::InitEntities() { Entities::LevelStations::Install(game); }

// The heroes the hotel spawned for its scene, back in their places for this level:
// Zev at his stand point, Zidudi at the desk.
void GameInit::InitHeroes() {
    World::Hotel::Hotels::HotelObj& hotel = *game.hotel;
    auto* zev = hotel.zev();
    auto* zidudi = hotel.zidudi();
    // The heroes are only looked up here, never created, so a level cannot be built before the
    // hotel has spawned both.
    if (!zev || !zidudi)
        throw Core::Utils::InvalidOperationError("Zev and Zidudi are not in the hotel: SpawnMainChars comes before a level");
    zev->ResetState();
    zev->transform().SetPosition(hotel.zevStandPoint->position());
    game.zev = std::make_unique<ZevCtl>(game, *zev);
    // Needs both a desk and its check-in point. Without either, Zidudi is put at Zev's stand point
    // and gets no direction from here.
    const bool desk = hotel.receptionDesk && hotel.receptionDesk->zidudiCheckInPoint;
    zidudi->ResetState();
    zidudi->transform().SetPosition(desk ? hotel.receptionDesk->zidudiCheckInPoint->position()
                                         : hotel.zevStandPoint->position());
    if (desk) zidudi->SetDir(hotel.receptionDesk->zidudiCheckInDir);
    game.zidudi = std::make_unique<ZidudiCtl>(game, *zidudi);
    // The queues are components of the level's object, one for each hero; DestroyLevel ends them
    // through their GameOver.
    game.zevQueue = game.gameObject().AddComponent<Queue::CharQueue>();
    game.zevQueue->Init(game, Queue::CharQueue::zevOverlayTemplate);
    game.zidudiQueue = game.gameObject().AddComponent<Queue::CharQueue>();
    game.zidudiQueue->Init(game, Queue::CharQueue::zidudiOverlayTemplate);
}

void GameInit::RegisterLevelHandlers() {
    // The handlers are installed before the game is subscribed to the event types listed below.
    LevelEventHandlers::Install();
    LevelTapHandlers::Install();
    LevelTutorialActions::Install();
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
    // Works on whatever the maps hold, so after a setup that stopped early it resets just the
    // places and entities already built.
    for (const auto& [id, place] : game.checkinables) place->Reset();
    for (const auto& [id, place] : game.orderPlaces) place->Reset();
    for (const auto& [id, entity] : game.entities) entity->Reset();
}

void GameInit::StartEntities() {
    // Called from StartLevel once the state is playing and the player has been set running.
    for (const auto& [id, entity] : game.entities) entity->Start();
}

void GameInit::PreloadResources() { LevelAssets::Preload(game); }

}  // namespace Model::Game
