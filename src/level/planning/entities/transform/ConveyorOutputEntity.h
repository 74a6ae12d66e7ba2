#pragma once
// The output end of a conveyor, where the hero takes a finished item.

#include "level/planning/entities/SelfStateEntity.h"

namespace Model::Director::Entities {

class ConveyorOutputEntity final : public SelfStateEntity {
public:
    ConveyorOutputEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos, ItemId itemId,
                         ItemId sourceItemId, EntityId conveyorEntityId)
        : SelfStateEntity(id, pos, checkPos),
          itemId_(itemId),
          sourceItemId_(sourceItemId),
          conveyorEntityId_(conveyorEntityId) {}

    // The finished item handed out here.
    ItemId itemId() const { return itemId_; }
    // The input it is made from.
    ItemId sourceItemId() const { return sourceItemId_; }
    EntityId conveyorEntityId() const { return conveyorEntityId_; }
    std::optional<EntityId> GetParentConsumerEntity() const override { return conveyorEntityId_; }

    // The source item goes into the conveyor first.
    ItemRecipe SourceItemFor(ItemId itemId) const override;
    std::vector<ItemId> ProducesItems() const override { return {itemId_}; }
    std::vector<ItemId> ConsumesItems() const override { return {}; }

    // Takes the item out of the conveyor's output queue into the hero's hands,
    // at once; when the conveyor has not finished one, the use fails with
    // "Entity {0} is not ready to produce {1}." and nothing changes.
    StepSequence InteractAction(MutableContext& ctx, EntityInteractContext& r) const override;
    // The conveyor's wait for this item.
    std::optional<int32_t> WaitForItemGenerated(const Context& ctx) const override;
    // The conveyor's answer.
    bool HasReadyOrInProductionItem(const Context& ctx, ItemId itemId) const override;

private:
    ItemId itemId_;
    ItemId sourceItemId_;
    EntityId conveyorEntityId_;
};

}  // namespace Model::Director::Entities
