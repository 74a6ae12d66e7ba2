/*
 * Connects the desk's optional tap boxes to the level's check-in and check-out steps, and leaves
 * tier display and upgrade effects to the shared hotel object tools.
 */
#include "scene/ReceptionDeskObj.h"

#include "level/runtime/flow/TapHandlers.h"
#include "level/runtime/game/Game.h"
#include "scene/views/HotelObjTools.h"

namespace World::Hotel {

void ReceptionDeskObj::Init(Model::Game::Game& game) {
    using Model::Game::LevelTapHandlers;
    if (checkInClickableBox) {
        // The handler holds the game by reference, so it must not be called after the game is
        // gone.
        game.AddHandler(*checkInClickableBox, [&game] { LevelTapHandlers::OnReceptionCheckInClicked(game); });
    }
    if (checkOutClickableBox) {
        game.AddHandler(*checkOutClickableBox, [&game] { LevelTapHandlers::OnReceptionCheckOutClicked(game); });
    }
}

void ReceptionDeskObj::SetTier(int tier) { HotelObjTools::SelectTier(tiers, tier); }

Platform::Task<void> ReceptionDeskObj::RunUpgradeEffect(UpgradeEffect& effect, int fromTier, int toTier) {
    return HotelObjTools::RunUpgradeEffect(effect, upgradeEntityEffectConfig, tiers, upgradeMasks, fromTier, toTier);
}

}  // namespace World::Hotel
