#pragma once
// The root of one running level: a component on a scene object of its own, "Game",
// that survives scene loads. It holds the level's parts (each reaching the others
// through it; the parts of the rooms above are named here and built by the start
// room), the level's inputs, the live objects built from the hotel scene and the
// level state. The main controller creates it when a level is prepared and
// destroys it when the player leaves the level.

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>
#include <string_view>

#include "common/TutorialIds.h"
#include "data/tables/LevelMeta.h"
#include "foundation/core/log/Log.h"
#include "foundation/events/ClickableObjHandler.h"
#include "foundation/events/EventHandlerCollection.h"
#include "level/planning/model/context/ContextStaticImpl.h"
#include "level/planning/model/timings/DistanceCalculator.h"
#include "level/planning/upgrades/ActiveUpgrades.h"
#include "level/runtime/game/AdmTweaks.h"
#include "level/runtime/game/Indicators.h"
#include "level/runtime/game/LevelBoosters.h"
#include "level/runtime/game/LevelCheckInMode.h"
#include "level/runtime/game/LevelEnd.h"
#include "level/runtime/game/LevelGuest.h"
#include "level/runtime/game/LevelLife.h"
#include "level/runtime/game/LevelSecondChance.h"
#include "level/runtime/game/State.h"
#include "level/runtime/game/Time.h"
#include "level/runtime/game/Values.h"
#include "platform/scene/Component.h"

namespace World::Hotel::Hotels {
class HotelObj;
}

namespace Model::Game::Entities {
class EntityCtl;
}

namespace Model::Game::Guest {
class GuestCtl;
}

namespace Model::Game::Queue {
class CharQueue;
}

namespace Model::Game::Rooms {
class CheckinableCtl;
class RoomCtl;
}  // namespace Model::Game::Rooms

namespace Model::Game {

class LevelMain;
class LevelPopup;
class OrderPlaceCtl;
class ZevCtl;
class ZidudiCtl;
// The parts of the rooms above this one.
class GameInit;
class GameLevel;
class GameResults;
class GameStat;
class GameAutoplay;
class GameScenario;
class GameGuests;
// Owns them; built by the start room (start/Parts.cpp), which defines `Game`'s
// constructor and destructor.
struct GameParts;

class Game : public Platform::Component {
    // Declared first: the parts' references below bind into it.
    std::unique_ptr<GameParts> parts_;

public:
    static const Core::Utils::Log& log();

    Game();
    ~Game() override;
    Game(const Game&) = delete;
    Game& operator=(const Game&) = delete;

    // Each part is a room's; the rooms below a part's own reach it through the door
    // declared here (`LevelEnd`, `LevelBoosters`, `LevelSecondChance`, `LevelCheckInMode`,
    // `LevelLife`).
    GameInit& init;
    GameLevel& level;
    // What the rules read of `init` and `level`.
    LevelLife& life;
    LevelEnd& over;
    GameValues values;
    GameResults& results;
    GameStat& stat;
    GameTime time{*this};
    GameAutoplay& autoplay;
    GameScenario& scenario;
    LevelBoosters& boosters;
    LevelSecondChance& secondChance;
    GameIndicators indicators{*this};
    GameGuests& guests;
    // The guests still expected (the guests' counter), as the rooms below the guests read it.
    const int32_t& guestsExpected;
    LevelCheckInMode& interact;

    // The live places and heroes, built from the hotel scene when the level is prepared.
    std::map<int32_t, std::unique_ptr<Rooms::CheckinableCtl>> checkinables;
    std::map<int32_t, Rooms::RoomCtl*> rooms;
    std::map<int32_t, std::unique_ptr<OrderPlaceCtl>> orderPlaces;
    // The station controllers by their ids (owned by the level's `LevelStations`).
    std::map<Model::Director::EntityId, Entities::EntityCtl*> entities;
    std::unique_ptr<ZevCtl> zev;
    std::unique_ptr<ZidudiCtl> zidudi;
    Queue::CharQueue* zevQueue = nullptr;
    Queue::CharQueue* zidudiQueue = nullptr;

    // Fail with "Key {0} not found in {1}".
    Rooms::CheckinableCtl& GetCheckinable(int32_t placeId) const;
    Entities::EntityCtl& GetEntity(Model::Director::EntityId entityId) const;
    Rooms::CheckinableCtl* FindCheckinable(int32_t placeId) const;
    Rooms::RoomCtl* FindRoom(int32_t placeId) const;
    OrderPlaceCtl* FindOrderPlace(int32_t placeId) const;
    Entities::EntityCtl* FindEntity(Model::Director::EntityId entityId) const;
    // Some clean place takes the guest (defined with the places, rooms/RoomCtl.cpp).
    bool HasCleanRoomFor(const LevelGuest& guest) const;

    LevelMain* main = nullptr;
    Model::Director::Upgrades::ActiveUpgrades activeUpgrades;
    Model::Director::Upgrades::ActiveUpgrades recommendUpgrades;
    std::shared_ptr<const Model::Level::LevelMeta> levelMeta;
    int32_t levelNum = 0;
    bool customLevel = false;
    // The lesson that runs the level, if any.
    std::optional<Core::AppModule::Tutorial::LessonId> runningTutorId;
    GameAdmTweaks admTweaks;
    Platform::Ref<World::Hotel::Hotels::HotelObj> hotel;
    std::shared_ptr<Model::Director::ContextStaticImpl> cs;
    Model::Director::DistanceCalculatorPtr distanceCalculator;
    Model::GameEvents::EventHandlerCollection* eventHandlerCollection = nullptr;
    // Makes the live guest of a plan; a level without the guests' controller plays
    // its guests unattended.
    LevelGuestFactory guestFactory;

    // A new object "Game" that survives scene loads, with the Game on it (start/Parts.cpp).
    static Game* Create();

    GameState state() const { return state_; }
    // Always fires GameStateChangedEvent, also for the same value.
    void SetState(GameState value);
    int32_t ticks() const { return time.ticks; }
    bool pause() const { return time.pause(); }
    bool isStarting() const { return state_ == GameState::starting; }
    bool isPlaying() const { return state_ == GameState::playing; }
    bool isGameOver() const { return state_ == GameState::gameOver; }
    float zevZidudiSpeed() const { return boosters.zevZidudiSpeed(); }

    void AddHandler(std::shared_ptr<Model::GameEvents::EventHandler> handler);
    template <class Clickable>
    void AddHandler(Clickable& clickableObj, std::function<void()> action) {
        AddHandler(std::make_shared<Model::GameEvents::ClickableObjHandler>(clickableObj, std::move(action)));
    }
    // Pauses the level until the popup leaves its queue, then starts it.
    void ShowPopup(const std::shared_ptr<LevelPopup>& popup);

    // "{tick}: {message}".
    void Log(std::string_view message) const;
    void LogWarn(std::string_view message) const;
    void LogError(std::string_view message) const;
    void LogError(std::string_view message, const std::exception& error) const;
    void LogRaw(std::string_view message) const;

private:
    GameState state_ = GameState::starting;
};

}  // namespace Model::Game
