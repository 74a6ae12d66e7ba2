#include "level/runtime/stations/ItemSourceCtls.h"

#include "level/planning/entities/providers/ManualProviderEntity.h"
#include "level/planning/entities/providers/UnlimitedProviderEntity.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/heroes/ZevCtl.h"

namespace Model::Game::Entities {

using namespace Model::Director::Entities;

UnlimitedProviderCtl::UnlimitedProviderCtl(Game& game, Model::Director::EntityId entityId)
    : ZevEntityCtl(game, entityId), itemId(Definition<UnlimitedProviderEntity>().itemId()) {}

EntityPreInteractResult UnlimitedProviderCtl::PreInteract() {
    return zev().HasEmptyHand() ? EntityPreInteractResult::ok : EntityPreInteractResult::busyHands;
}

void UnlimitedProviderCtl::PostInteract() { zev().GrabItem(itemId); }

ManualProviderCtl::ManualProviderCtl(Game& game, Model::Director::EntityId entityId)
    : ZevEntityCtl(game, entityId),
      itemId(Definition<ManualProviderEntity>().itemId()),
      workTime(TicksToSeconds(Definition<ManualProviderEntity>().time())) {}

EntityPreInteractResult ManualProviderCtl::PreInteract() {
    if (!zev().HasEmptyHand()) return EntityPreInteractResult::busyHands;
    working = true;
    ShowWorking(true);
    return EntityPreInteractResult::ok;
}

void ManualProviderCtl::PostInteract() {
    working = false;
    ShowWorking(false);
    zev().GrabItem(itemId);
}

}  // namespace Model::Game::Entities
