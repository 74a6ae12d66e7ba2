#pragma once
// A stockpile that holds up to a capacity of an item the hero brings: the
// firebox of the fireplace.

#include <cstdint>

#include "level/planning/entities/BaseEntity.h"

namespace Model::Director::Entities {

class StockpileEntity final : public BaseEntity {
public:
    StockpileEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos, ItemId itemId,
                    int32_t capacity)
        : BaseEntity(id, pos, checkPos), itemId_(itemId), capacity_(capacity) {}

    ItemId itemId() const { return itemId_; }
    int32_t capacity() const { return capacity_; }

    // Empty.
    EntityStatePtr MakeState() const override;
    ItemRecipe SourceItemFor(ItemId) const override { return ItemRecipe::NotAllowed(); }
    std::vector<ItemId> ProducesItems() const override { return {}; }
    std::vector<ItemId> ConsumesItems() const override { return {itemId_}; }

private:
    ItemId itemId_;
    int32_t capacity_;
};

}  // namespace Model::Director::Entities
