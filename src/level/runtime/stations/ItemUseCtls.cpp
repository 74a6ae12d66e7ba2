#include "level/runtime/stations/ItemUseCtls.h"

#include "level/planning/entities/consumer/ConsumerEntity.h"
#include "level/planning/entities/storage/StockpileEntity.h"
#include "level/planning/entities/transform/TransformEntity.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "scene/entities/StockpileEntityObj.h"

namespace Model::Game::Entities {

using namespace Model::Director::Entities;

TransformCtl::TransformCtl(Game& game, Model::Director::EntityId entityId)
    : ZevEntityCtl(game, entityId),
      transformPairs(Definition<TransformEntity>().transformPairs()),
      workTime(TicksToSeconds(Definition<TransformEntity>().time())) {}

EntityPreInteractResult TransformCtl::PreInteract() {
    ZevCtl& hero = zev();
    const bool left = hero.leftHandItem && transformPairs.OutputOf(*hero.leftHandItem);
    const bool right = hero.rightHandItem && transformPairs.OutputOf(*hero.rightHandItem);
    if (!left && !right) return EntityPreInteractResult::itemRequired;
    working = true;
    ShowWorking(true);
    if (left) hero.SetLeftItemLocked(true);
    else hero.SetRightItemLocked(true);
    return EntityPreInteractResult::ok;
}

void TransformCtl::PostInteract() {
    working = false;
    ShowWorking(false);
    ZevCtl& hero = zev();
    if (hero.leftHandItem && transformPairs.OutputOf(*hero.leftHandItem)) {
        hero.SetLeftItemLocked(false);
        hero.SetLeftHandItem(transformPairs.OutputOf(*hero.leftHandItem));
    } else if (hero.rightHandItem && transformPairs.OutputOf(*hero.rightHandItem)) {
        hero.SetRightItemLocked(false);
        hero.SetRightHandItem(transformPairs.OutputOf(*hero.rightHandItem));
    }
    Trigger(LevelTriggerIds::zevEntityTransformationEnd);
}

ConsumerCtl::ConsumerCtl(Game& game, Model::Director::EntityId entityId)
    : ZevEntityCtl(game, entityId),
      itemId(Definition<ConsumerEntity>().itemId()),
      workTime(TicksToSeconds(Definition<ConsumerEntity>().time())) {}

EntityPreInteractResult ConsumerCtl::PreInteract() {
    if (!zev().Has(itemId)) return EntityPreInteractResult::itemRequired;
    working = true;
    ShowWorking(true);
    return EntityPreInteractResult::ok;
}

void ConsumerCtl::PostInteract() {
    working = false;
    ShowWorking(false);
    zev().DropOrUseItem(itemId);
}

StockpileCtl::StockpileCtl(Game& game, Model::Director::EntityId entityId)
    : ZevEntityCtl(game, entityId),
      itemId(Definition<StockpileEntity>().itemId()),
      capacity(Definition<StockpileEntity>().capacity()) {}

void StockpileCtl::Reset() {
    items = 0;
    if (view) view->ResetState();
}

EntityPreInteractResult StockpileCtl::PreInteract() {
    if (!zev().Has(itemId)) return EntityPreInteractResult::itemRequired;
    if (items >= capacity) return EntityPreInteractResult::noRoomForItem;
    items = capacity;
    ShowItems();
    return EntityPreInteractResult::ok;
}

void StockpileCtl::PostInteract() {
    zev().DropOrUseItem(itemId);
    Trigger(LevelTriggerIds::fireBoxInteracted);
}

void StockpileCtl::UseItem() {
    if (items == 0) throw Core::Utils::InvalidOperationError("No items to use in StockpileCtl");
    --items;
    ShowItems();
}

void StockpileCtl::ShowItems() const {
    if (auto* pile = ViewAs<World::Hotel::Entities::StockpileEntityObj>()) pile->SetItems(items);
}

}  // namespace Model::Game::Entities
