#pragma once
// An oven that bakes what Zev loads into its in-slots, one item at a time, into
// its out-slots, and the counter where Zev takes the baked items.

#include <optional>
#include <vector>

#include "level/planning/entities/transform/TransformPairs.h"
#include "level/runtime/stations/HeroEntityCtl.h"

namespace Model::Game::Entities {

class ConveyorCtl final : public ZevEntityCtl {
public:
    using Slots = std::vector<std::optional<Model::Director::ItemId>>;

    ConveyorCtl(Game& game, Model::Director::EntityId entityId);

    const Model::Director::Entities::TransformPairs transformPairs;
    const float produceTime;
    bool producing = false;
    float timeToProduce = 0;
    std::optional<Model::Director::ItemId> activeItem;
    Slots inSlots;
    Slots outSlots;

    void Reset() override;
    void Start() override;
    float interactTime() const override { return 0; }
    EntityPreInteractResult PreInteract() override;
    void PostInteract() override;
    bool SuperBloomFill() override;
    void PlayAttentionCircleOnTimerAnim() override;

    int32_t freeInSlots() const;
    bool canProduce() const;
    bool hasReadyItem() const;
    // Empties the first out-slot holding the item (any filled one without an item).
    std::optional<Model::Director::ItemId> TakeItem(std::optional<Model::Director::ItemId> itemId);

private:
    void ShowItems() const;
    void MaybeStartProduction();
    Platform::Task<void> Produce();
    // Fails with "Can't produce item" without an input or an empty out-slot.
    void ProduceActive();
    void TakeNextInput();
};

class ConveyorOutputCtl final : public ZevEntityCtl {
public:
    ConveyorOutputCtl(Game& game, Model::Director::EntityId entityId, ConveyorCtl& conveyor);

    ConveyorCtl& conveyor;
    const Model::Director::ItemId itemId;

    float interactTime() const override { return 0; }
    EntityPreInteractResult PreInteract() override;
    void PostInteract() override;
    void PlayAttentionCircleOnTimerAnim() override { conveyor.PlayAttentionCircleOnTimerAnim(); }
    float waitForItemGenerated() const override { return conveyor.timeToProduce; }
};

}  // namespace Model::Game::Entities
