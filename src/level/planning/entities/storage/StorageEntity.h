#pragma once
// A storage that Zidudi keeps filled at his cooking table in the running level;
// in a plan it always hands out its item at once.

#include <cstdint>

#include "level/planning/entities/BaseEntity.h"

namespace Model::GameData {
class Upgrade;
}

namespace Model::Director::Entities {

class StorageEntity final : public BaseEntity {
public:
    StorageEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos, ItemId itemId,
                  int32_t slots)
        : BaseEntity(id, pos, checkPos), itemId_(itemId), slots_(slots) {}
    // The upgrade's slots; no booster changes them.
    StorageEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos, ItemId itemId,
                  const Model::GameData::Upgrade& upgrade);

    ItemId itemId() const { return itemId_; }
    int32_t slots() const { return slots_; }

    // Empty.
    EntityStatePtr MakeState() const override;
    ItemRecipe SourceItemFor(ItemId itemId) const override { return ItemRecipe::Create(itemId == itemId_); }
    std::vector<ItemId> ProducesItems() const override { return {itemId_}; }
    std::vector<ItemId> ConsumesItems() const override { return {}; }

private:
    ItemId itemId_;
    int32_t slots_;
};

}  // namespace Model::Director::Entities
