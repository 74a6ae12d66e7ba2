/*
 * Serves as the level's shared access point: other parts look up live places and stations by id
 * here, change the level state, attach input handlers, show popups and write log lines. Lookups
 * come in two strengths, the Get methods resting on the Find ones and turning a null result into
 * an exception. Popups and log lines both depend on the level clock, the first by pausing it, the
 * second by reading its tick.
 */
#include "level/runtime/game/Game.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/game/LevelPopup.h"
#include "platform/scene/GameObject.h"

namespace Model::Game {

const Core::Utils::Log& Game::log() {
    static const Core::Utils::Log instance("Game");
    return instance;
}

namespace {
// Being [[noreturn]], it lets the Get methods end in this call with no return statement after it.
template <class Map>
[[noreturn]] void NotFound(const std::string& key, const char* what) {
    throw Core::Utils::KeyNotFoundError(fmt::format("Key {0} not found in {1}", key, what));
}
}  // namespace

// Null for an unknown id; the returned pointer is borrowed, as the map keeps ownership.
Rooms::CheckinableCtl* Game::FindCheckinable(int32_t placeId) const {
    const auto it = checkinables.find(placeId);
    return it == checkinables.end() ? nullptr : it->second.get();
}

Rooms::RoomCtl* Game::FindRoom(int32_t placeId) const {
    const auto it = rooms.find(placeId);
    return it == rooms.end() ? nullptr : it->second;
}

OrderPlaceCtl* Game::FindOrderPlace(int32_t placeId) const {
    const auto it = orderPlaces.find(placeId);
    return it == orderPlaces.end() ? nullptr : it->second.get();
}

Entities::EntityCtl* Game::FindEntity(Model::Director::EntityId entityId) const {
    const auto it = entities.find(entityId);
    return it == entities.end() ? nullptr : it->second;
}

Rooms::CheckinableCtl& Game::GetCheckinable(int32_t placeId) const {
    if (auto* place = FindCheckinable(placeId)) return *place;
    NotFound<int>(std::to_string(placeId), "checkinables");
}

Entities::EntityCtl& Game::GetEntity(Model::Director::EntityId entityId) const {
    if (auto* entity = FindEntity(entityId)) return *entity;
    NotFound<int>(Core::Utils::EnumToString(entityId), "entities");
}

void Game::SetState(GameState value) {
    // Stored before the event fires, so a handler that reads state() already sees the new value.
    state_ = value;
    using Model::GameEvents::Events::GameStateChangedEvent;
    Model::GameEvents::GameEvents<GameStateChangedEvent>::Fire(GameStateChangedEvent());
}

void Game::AddHandler(std::shared_ptr<Model::GameEvents::EventHandler> handler) {
    // The collection is made with the first handler and reused for each later one.
    if (!eventHandlerCollection) eventHandlerCollection = Model::GameEvents::EventHandlerCollection::AddTo(gameObject());
    eventHandlerCollection->Add(std::move(handler));
}

void Game::ShowPopup(const std::shared_ptr<LevelPopup>& popup) {
    if (!time.internalPause) {
        // Set even under a tutorial pause, where only the OnPause call is skipped.
        time.internalPause = true;
        if (!time.tutorialPause) time.OnPause(true);
    }
    // Registered before StartTask, so a popup that leaves the queue at once still ends the pause.
    // The Ref, not a bare this, is captured because the level may be gone by then.
    popup->OnEndQueue([ref = Platform::Ref<Game>(this)]() {
        if (Game* level = ref.Get()) level->time.SetPause(false);
    });
    popup->StartTask();
}

// At tick 42 the message "spawned" is logged as "42: spawned".
void Game::Log(std::string_view message) const { log().info(fmt::format("{0}: {1}", ticks(), message)); }
void Game::LogWarn(std::string_view message) const { log().warn(fmt::format("{0}: {1}", ticks(), message)); }
void Game::LogError(std::string_view message) const { log().error(fmt::format("{0}: {1}", ticks(), message)); }
void Game::LogError(std::string_view message, const std::exception& error) const {
    log().error(fmt::format("{0}: {1}", ticks(), message), error);
}
void Game::LogRaw(std::string_view message) const { log().info(message); }

}  // namespace Model::Game
