#pragma once
// A shelf or basket with an endless supply of its item.

#include "level/planning/entities/SelfStateEntity.h"

namespace Model::Director::Entities {

class UnlimitedProviderEntity final : public SelfStateEntity {
public:
    UnlimitedProviderEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos,
                            ItemId itemId)
        : SelfStateEntity(id, pos, checkPos), itemId_(itemId) {}

    ItemId itemId() const { return itemId_; }

    ItemRecipe SourceItemFor(ItemId itemId) const override { return ItemRecipe::Create(itemId == itemId_); }
    std::vector<ItemId> ProducesItems() const override { return {itemId_}; }
    std::vector<ItemId> ConsumesItems() const override { return {}; }

    // The item is in hand at once.
    StepSequence InteractAction(MutableContext& ctx, EntityInteractContext& r) const override;
    std::optional<int32_t> WaitForItemGenerated(const Context&) const override { return 0; }
    // Not supported.
    bool HasReadyOrInProductionItem(const Context& ctx, ItemId itemId) const override;

private:
    ItemId itemId_;
};

}  // namespace Model::Director::Entities
