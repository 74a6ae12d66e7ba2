/*
 * Both stations turn Zev away while his hand is full and put the item in it only in PostInteract,
 * after the interaction time.
 */
#include "level/runtime/stations/ProviderCtl.h"

#include "level/runtime/Game.h"
#include "platform/async/Waits.h"

namespace Model::Game::Entities {

Platform::Task<void> ZevEntityCtl::CustomInteract() { co_await Platform::NextFrame(game.RoutineToken()); }

EntityPreInteractResult UnlimitedProviderCtl::PreInteract() {
    return game.zev->HasEmptyHand() ? EntityPreInteractResult::ok : EntityPreInteractResult::busyHands;
}

void UnlimitedProviderCtl::PostInteract() { game.zev->GrabItem(itemId); }

EntityPreInteractResult ManualProviderCtl::PreInteract() {
    if (!game.zev->HasEmptyHand()) return EntityPreInteractResult::busyHands;
    // Set after the hand check, so a refused visit does not show work; PostInteract clears it.
    working = true;
    return EntityPreInteractResult::ok;
}

void ManualProviderCtl::PostInteract() {
    working = false;
    game.zev->GrabItem(itemId);
}

}  // namespace Model::Game::Entities
