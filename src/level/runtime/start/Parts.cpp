// The start room fills in the root `Game`: it owns the parts of the rooms above
// game/ and the live objects' owners, so game/Game.h names them only.

#include "level/runtime/analytics/Stat.h"
#include "level/runtime/autoplay/Autoplay.h"
#include "level/runtime/flow/Boosters.h"
#include "level/runtime/flow/GameOver.h"
#include "level/runtime/flow/Interact.h"
#include "level/runtime/flow/Results.h"
#include "level/runtime/flow/SecondChance.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/guests/Guests.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "level/runtime/heroes/ZidudiCtl.h"
#include "level/runtime/rooms/CheckinableCtl.h"
#include "level/runtime/rooms/OrderPlaceCtl.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/start/Init.h"
#include "level/runtime/start/Level.h"
#include "platform/scene/GameObject.h"

namespace Model::Game {

// Holds the parts by value in one allocation, so they live exactly as long as the Game that owns
// it. They are built in the order of declaration below and destroyed in reverse. Apart from
// results, each is handed the Game while that is still being constructed: a part's constructor may
// store the reference, but Game's own references to the parts aren't bound yet.
struct GameParts final : LevelLife {
    explicit GameParts(Game& game)
        : init(game), level(game), over(game), stat(game), autoplay(game), scenario(game), boosters(game),
          secondChance(game), guests(game), interact(game) {}

    GameInit init;
    GameLevel level;
    GameOver over;
    GameResults results;
    GameStat stat;
    GameAutoplay autoplay;
    GameScenario scenario;
    GameBoosters boosters;
    GameSecondChance secondChance;
    GameGuests guests;
    GameInteract interact;

    GameGoalsStatus GetGameGoalsStatus() const override { return level.GetGameGoalsStatus(); }
    void ResetHotel() override { init.ResetHotel(); }
};

// The references are bound through parts_, so Game must declare parts_ ahead of them: members are
// initialised in order of declaration, whatever the order written here.
Game::Game()
    : parts_(std::make_unique<GameParts>(*this)),
      init(parts_->init),
      level(parts_->level),
      life(*parts_),
      over(parts_->over),
      results(parts_->results),
      stat(parts_->stat),
      autoplay(parts_->autoplay),
      scenario(parts_->scenario),
      boosters(parts_->boosters),
      secondChance(parts_->secondChance),
      guests(parts_->guests),
      guestsExpected(parts_->guests.counter),
      interact(parts_->interact) {}

// Defined here because the unique_ptr can delete GameParts only where that type is complete.
Game::~Game() = default;

Game* Game::Create() {
    Platform::GameObject* object = Platform::GameObject::Create("Game");
    // The object outlives a change of scene, so it has to be destroyed explicitly.
    Platform::GameObject::DontDestroyOnLoad(object);
    Game* game = object->AddComponent<Game>();
    // The factory lets code that knows only Game make guests. It works on the level passed in,
    // capturing nothing, and puts the new guest into guests.all before handing it back, so the
    // list shares ownership with the caller.
    game->guestFactory = [](Game& level, Model::Director::Scenario::GuestPlanPtr plan) -> LevelGuestPtr {
        auto guest = std::make_shared<Guest::GuestCtl>(level, std::move(plan));
        level.guests.all.push_back(guest);
        return guest;
    };
    return game;
}

}  // namespace Model::Game
