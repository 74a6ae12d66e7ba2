/*
 * Two stations share one counter, items: the cooking table raises it through AddItem, and a visit
 * by Zev lowers it. His item leaves the shelf in PreInteract and reaches his hand in PostInteract.
 * The table keeps a reference to the storage, so the storage must outlive it.
 */
#include "level/runtime/stations/StorageCtl.h"

#include "foundation/core/log/Requirements.h"
#include "level/planning/entities/transform/CookingTableEntity.h"
#include "level/planning/entities/storage/StorageEntity.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/heroes/ZevCtl.h"
#include "scene/entities/FactoryObj.h"

namespace Model::Game::Entities {

using namespace Model::Director::Entities;

StorageCtl::StorageCtl(Game& game, Model::Director::EntityId entityId)
    : ZevEntityCtl(game, entityId),
      itemId(Definition<StorageEntity>().itemId()),
      slots(Definition<StorageEntity>().slots()) {}

void StorageCtl::Reset() {
    items = 0;
    if (auto* storage = ViewAs<World::Hotel::Entities::FactoryObj>()) storage->Init(game, itemId, slots);
}

void StorageCtl::ShowItems() const {
    if (auto* storage = ViewAs<World::Hotel::Entities::FactoryObj>()) storage->SetItems(items);
}

void StorageCtl::AddItem() {
    ++items;
    ShowItems();
}

EntityPreInteractResult StorageCtl::PreInteract() {
    if (!zev().HasEmptyHand()) return EntityPreInteractResult::busyHands;
    if (items == 0) return EntityPreInteractResult::notProducedYet;
    // Both refusals come first, so a refused visit leaves the count alone. With 1 item left, this
    // visit brings it to 0 and the next one gets notProducedYet.
    --items;
    ShowItems();
    return EntityPreInteractResult::ok;
}

void StorageCtl::PostInteract() { zev().GrabItem(itemId); }

void StorageCtl::PlayAttentionCircleOnTimerAnim() {
    ++attentionCircles;
    if (auto* shelf = ViewAs<World::Hotel::Entities::FactoryObj>()) shelf->PlayAttentionCircleOnTimerAnim();
}

void StorageCtl::AdmResetItemSprites() {
    if (auto* shelf = ViewAs<World::Hotel::Entities::FactoryObj>()) shelf->SetItemSprites(itemId);
}

CookingTableCtl::CookingTableCtl(Game& game, Model::Director::EntityId entityId, StorageCtl& storage)
    : ZidudiEntityCtl(game, entityId),
      storage(storage),
      itemId(Definition<CookingTableEntity>().itemId()),
      workTime(TicksToSeconds(Definition<CookingTableEntity>().time())) {
    // AddItem only counts and carries no item id, so a table for another item would fill the shelf
    // with the wrong thing.
    Core::Utils::Requirements::Require(itemId == storage.itemId,
                                       "There is mismatch between StorageCtl.itemId and CookingTableCtl.itemId");
}

EntityPreInteractResult CookingTableCtl::PreInteract() {
    // With 3 slots, 2 items still let Zidudi cook and 3 do not.
    if (storage.items >= storage.slots) return EntityPreInteractResult::notProducedYet;
    working = true;
    ShowWorking(true);
    return EntityPreInteractResult::ok;
}

void CookingTableCtl::PostInteract() {
    working = false;
    ShowWorking(false);
    // Tested again because AutoplayActivate calls PostInteract without PreInteract and may meet a
    // full shelf; the count then stays at slots.
    if (storage.items < storage.slots) storage.AddItem();
}

}  // namespace Model::Game::Entities
