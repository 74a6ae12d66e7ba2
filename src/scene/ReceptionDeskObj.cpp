#include "scene/ReceptionDeskObj.h"

#include "level/runtime/Game.h"
#include "level/runtime/LevelTapHandlers.h"

namespace World::Hotel {

void ReceptionDeskObj::Init(Model::Game::Game& game) {
    using Model::Game::LevelTapHandlers;
    if (checkInClickableBox) {
        game.AddHandler(*checkInClickableBox, [&game] { LevelTapHandlers::OnReceptionCheckInClicked(game); });
    }
    if (checkOutClickableBox) {
        game.AddHandler(*checkOutClickableBox, [&game] { LevelTapHandlers::OnReceptionCheckOutClicked(game); });
    }
}

}  // namespace World::Hotel
