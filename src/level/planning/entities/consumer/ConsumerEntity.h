#pragma once
// A station that uses up the item the hero brings while he works at it: the
// garbage recycling.

#include <cstdint>

#include "level/planning/entities/SelfStateEntity.h"

namespace Model::GameData {
class Upgrade;
}
namespace Model::Game {
struct ActiveBoosters;
}

namespace Model::Director::Entities {

class ConsumerEntity final : public SelfStateEntity {
public:
    ConsumerEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos, ItemId itemId,
                   int32_t time)
        : SelfStateEntity(id, pos, checkPos), itemId_(itemId), time_(time) {}
    // The work time is the upgrade's, shortened by the timer booster.
    ConsumerEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos, ItemId itemId,
                   const Model::GameData::Upgrade& upgrade, const Model::Game::ActiveBoosters& boosters);

    ItemId itemId() const { return itemId_; }
    int32_t time() const { return time_; }

    ItemRecipe SourceItemFor(ItemId) const override { return ItemRecipe::NotAllowed(); }
    std::vector<ItemId> ProducesItems() const override { return {}; }
    std::vector<ItemId> ConsumesItems() const override { return {itemId_}; }

    // The hero works for the work time; then the item is gone from his hands.
    StepSequence InteractAction(MutableContext& ctx, EntityInteractContext& r) const override;
    std::optional<int32_t> WaitForItemGenerated(const Context&) const override { return 0; }
    // Not supported.
    bool HasReadyOrInProductionItem(const Context& ctx, ItemId itemId) const override;

private:
    ItemId itemId_;
    int32_t time_;
};

}  // namespace Model::Director::Entities
