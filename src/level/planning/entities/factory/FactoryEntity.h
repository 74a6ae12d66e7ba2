#pragma once
// A machine that makes its item by itself, one after another, into a few slots.

#include <cstdint>

#include "level/planning/entities/BaseEntity.h"

namespace Model::GameData {
class Upgrade;
}
namespace Model::Game {
struct ActiveBoosters;
}

namespace Model::Director::Entities {

class FactoryEntity final : public BaseEntity {
public:
    FactoryEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos, ItemId itemId,
                  int32_t slots, int32_t time)
        : BaseEntity(id, pos, checkPos), itemId_(itemId), slots_(slots), time_(time) {}
    // The upgrade's slots, and its work time shortened by the timer booster.
    FactoryEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos, ItemId itemId,
                  const Model::GameData::Upgrade& upgrade, const Model::Game::ActiveBoosters& boosters);

    ItemId itemId() const { return itemId_; }
    int32_t slots() const { return slots_; }
    // Ticks to make one item.
    int32_t time() const { return time_; }

    // Empty and idle.
    EntityStatePtr MakeState() const override;
    ItemRecipe SourceItemFor(ItemId itemId) const override { return ItemRecipe::Create(itemId == itemId_); }
    std::vector<ItemId> ProducesItems() const override { return {itemId_}; }
    std::vector<ItemId> ConsumesItems() const override { return {}; }

private:
    ItemId itemId_;
    int32_t slots_;
    int32_t time_;
};

}  // namespace Model::Director::Entities
