#include "level/runtime/stations/LuggageRackCtl.h"

#include "level/runtime/game/Game.h"
#include "level/runtime/heroes/ZevCtl.h"

namespace Model::Game::Entities {

LuggageRackCtl::LuggageRackCtl(Game& game, Model::Director::EntityId entityId,
                               World::Hotel::Entities::LuggageRackObj* view)
    : ZevEntityCtl(game, entityId), obj(view) {}

void LuggageRackCtl::AddBag(Guest::GuestCtl* guest, Model::Director::ItemId itemId) {
    bags.push_back({itemId, guest});
    if (obj) obj->AddBagAnimated(guest, itemId);
}

void LuggageRackCtl::Reset() {
    if (!obj) return;
    obj->ResetState();
    for (const Bag& bag : bags) obj->AddBagAnimated(bag.guest, bag.itemId);
}

EntityPreInteractResult LuggageRackCtl::PreInteract() {
    if (!zev().HasEmptyHand()) return EntityPreInteractResult::busyHands;
    if (bags.empty()) return EntityPreInteractResult::empty;
    return EntityPreInteractResult::ok;
}

void LuggageRackCtl::PostInteract() {
    if (bags.empty()) return;
    const Bag bag = bags.front();
    bags.erase(bags.begin());
    zev().GrabItem(bag.itemId);
    if (obj) obj->RemoveBagAnimated();
}

}  // namespace Model::Game::Entities
