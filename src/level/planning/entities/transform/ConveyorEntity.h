#pragma once
// A machine with an input queue and an output queue that transforms the items
// put in by itself over time (the oven). The hero takes the finished items at
// its output end.

#include <cstdint>

#include "level/planning/entities/BaseEntity.h"
#include "level/planning/entities/transform/TransformPairs.h"

namespace Model::GameData {
class Upgrade;
}
namespace Model::Game {
struct ActiveBoosters;
}

namespace Model::Director::Entities {

class ConveyorEntity final : public BaseEntity {
public:
    ConveyorEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos,
                   TransformPairs transformPairs, int32_t slots, int32_t time)
        : BaseEntity(id, pos, checkPos), transformPairs_(std::move(transformPairs)), slots_(slots), time_(time) {}
    // The upgrade's slots, and its work time shortened by the timer booster.
    ConveyorEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos,
                   TransformPairs transformPairs, const Model::GameData::Upgrade& upgrade,
                   const Model::Game::ActiveBoosters& boosters);

    const TransformPairs& transformPairs() const { return transformPairs_; }
    // The size of each queue.
    int32_t slots() const { return slots_; }
    // Ticks to transform one input.
    int32_t time() const { return time_; }

    // Idle, both queues empty.
    EntityStatePtr MakeState() const override;
    // The input of the first pair that makes the item goes into this conveyor first.
    ItemRecipe SourceItemFor(ItemId itemId) const override;
    // Its output end hands the items out.
    std::vector<ItemId> ProducesItems() const override { return {}; }
    std::vector<ItemId> ConsumesItems() const override { return transformPairs_.Inputs(); }

private:
    TransformPairs transformPairs_;
    int32_t slots_;
    int32_t time_;
};

}  // namespace Model::Director::Entities
