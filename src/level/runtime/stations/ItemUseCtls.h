#pragma once
// Stations that take an item from Zev's hands: a worktable that turns it into
// another, a bin that takes it away, and a stockpile that he fills up with it.

#include "level/planning/entities/transform/TransformPairs.h"
#include "common/ItemId.h"
#include "level/runtime/stations/HeroEntityCtl.h"

namespace Model::Game::Entities {

class TransformCtl final : public ZevEntityCtl {
public:
    TransformCtl(Game& game, Model::Director::EntityId entityId);

    const Model::Director::Entities::TransformPairs transformPairs;
    const float workTime;
    bool working = false;

    float interactTime() const override { return workTime; }
    EntityPreInteractResult PreInteract() override;
    void PostInteract() override;
};

class ConsumerCtl final : public ZevEntityCtl {
public:
    ConsumerCtl(Game& game, Model::Director::EntityId entityId);

    const Model::Director::ItemId itemId;
    const float workTime;
    bool working = false;

    float interactTime() const override { return workTime; }
    EntityPreInteractResult PreInteract() override;
    void PostInteract() override;
};

class StockpileCtl final : public ZevEntityCtl {
public:
    StockpileCtl(Game& game, Model::Director::EntityId entityId);

    const Model::Director::ItemId itemId;
    const int32_t capacity;
    int32_t items = 0;

    void Reset() override;
    float interactTime() const override { return 0; }
    EntityPreInteractResult PreInteract() override;
    void PostInteract() override;
    // One item taken out (the fireplace); fails with "No items to use in StockpileCtl".
    void UseItem();

private:
    void ShowItems() const;
};

}  // namespace Model::Game::Entities
