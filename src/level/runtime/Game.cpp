/*
 * Creates the level's game component and gives it its state changes, event handlers, popups and
 * logging. Create sets up the object with a default guest factory; state changes are announced to
 * the rest of the game by an event, and log lines carry the current tick.
 */
#include "level/runtime/Game.h"

#include <fmt/format.h>

#include "foundation/events/EventsLevel.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/LevelPopup.h"
#include "level/runtime/headless/UnattendedGuest.h"
#include "platform/scene/GameObject.h"

namespace Model::Game {

const Core::Utils::Log& Game::log() {
    static const Core::Utils::Log instance("Game");
    return instance;
}

Game* Game::Create() {
    Platform::GameObject* object = Platform::GameObject::Create("Game");
    Platform::GameObject::DontDestroyOnLoad(object);
    Game* game = object->AddComponent<Game>();
    // The default makes unattended guests; assigning guestFactory replaces it. The lambda captures
    // nothing and receives the level on each call.
    game->guestFactory = [](Game& level, Model::Director::Scenario::GuestPlanPtr plan) -> LevelGuestPtr {
        return std::make_shared<UnattendedGuest>(level, std::move(plan));
    };
    return game;
}

void Game::SetState(GameState value) {
    // Stored before the event fires, because the event carries no value and listeners have to read
    // the new state from the game. Setting the same state again still fires.
    state_ = value;
    using Model::GameEvents::Events::GameStateChangedEvent;
    Model::GameEvents::GameEvents<GameStateChangedEvent>::Fire(GameStateChangedEvent());
}

void Game::AddHandler(std::shared_ptr<Model::GameEvents::EventHandler> handler) {
    // The collection is made on first use, so handlers can be added before any other setup.
    if (!eventHandlerCollection) eventHandlerCollection = Model::GameEvents::EventHandlerCollection::AddTo(gameObject());
    eventHandlerCollection->Add(std::move(handler));
}

void Game::ShowPopup(const std::shared_ptr<LevelPopup>& popup) {
    if (!time.internalPause) {
        time.internalPause = true;
        // A tutorial pause already holds the clock, so OnPause is not called a second time.
        if (!time.tutorialPause) time.OnPause(true);
    }
    // Registered before the popup starts, so even one that ends at once lifts the pause. The Ref
    // lets the callback do nothing if the game is gone by then.
    popup->OnEndQueue([ref = Platform::Ref<Game>(this)]() {
        if (Game* level = ref.Get()) level->time.SetPause(false);
    });
    popup->StartTask();
}

// At tick 120 the message "served" is logged as "120: served".
void Game::Log(std::string_view message) const { log().info(fmt::format("{0}: {1}", ticks(), message)); }
void Game::LogWarn(std::string_view message) const { log().warn(fmt::format("{0}: {1}", ticks(), message)); }
void Game::LogError(std::string_view message) const { log().error(fmt::format("{0}: {1}", ticks(), message)); }
void Game::LogError(std::string_view message, const std::exception& error) const {
    log().error(fmt::format("{0}: {1}", ticks(), message), error);
}
void Game::LogRaw(std::string_view message) const { log().info(message); }

}  // namespace Model::Game
