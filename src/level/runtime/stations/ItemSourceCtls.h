#pragma once
// Stations that hand Zev their item without a stock: a source that gives it at
// once, and a table where he makes it by hand.

#include "common/ItemId.h"
#include "level/runtime/stations/HeroEntityCtl.h"

namespace Model::Game::Entities {

class UnlimitedProviderCtl final : public ZevEntityCtl {
public:
    UnlimitedProviderCtl(Game& game, Model::Director::EntityId entityId);

    const Model::Director::ItemId itemId;

    float interactTime() const override { return 0; }
    EntityPreInteractResult PreInteract() override;
    void PostInteract() override;
};

class ManualProviderCtl final : public ZevEntityCtl {
public:
    ManualProviderCtl(Game& game, Model::Director::EntityId entityId);

    const Model::Director::ItemId itemId;
    const float workTime;
    bool working = false;

    float interactTime() const override { return workTime; }
    EntityPreInteractResult PreInteract() override;
    void PostInteract() override;
};

}  // namespace Model::Game::Entities
