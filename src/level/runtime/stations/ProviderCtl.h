#pragma once
// Stations that hand Zev an item: a source without limit (the cleaner's laundry,
// baskets), at once; and a place where he makes the item himself, for the
// station's work time.

#include "common/ItemId.h"
#include "level/runtime/stations/ZevEntityCtl.h"

namespace Model::Game::Entities {

class UnlimitedProviderCtl final : public ZevEntityCtl {
public:
    UnlimitedProviderCtl(Game& game, Model::Director::EntityId entityId, Model::Director::ItemId itemId)
        : ZevEntityCtl(game, entityId), itemId(itemId) {}

    Model::Director::ItemId itemId;

    float interactTime() const override { return 0; }
    EntityPreInteractResult PreInteract() override;
    void PostInteract() override;
};

class ManualProviderCtl final : public ZevEntityCtl {
public:
    ManualProviderCtl(Game& game, Model::Director::EntityId entityId, Model::Director::ItemId itemId, float interactTime)
        : ZevEntityCtl(game, entityId), itemId(itemId), workTime(interactTime) {}

    Model::Director::ItemId itemId;
    bool working = false;  // what the view shows

    float interactTime() const override { return workTime; }
    EntityPreInteractResult PreInteract() override;
    void PostInteract() override;

private:
    float workTime;
};

}  // namespace Model::Game::Entities
