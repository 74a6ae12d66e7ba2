#pragma once
// A station where the hero makes the item himself, busy for the work time.

#include <cstdint>

#include "level/planning/entities/SelfStateEntity.h"

namespace Model::GameData {
class Upgrade;
}
namespace Model::Game {
struct ActiveBoosters;
}

namespace Model::Director::Entities {

class ManualProviderEntity final : public SelfStateEntity {
public:
    ManualProviderEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos, ItemId itemId,
                         int32_t time)
        : SelfStateEntity(id, pos, checkPos), itemId_(itemId), time_(time) {}
    // The work time is the upgrade's, shortened by the timer booster.
    ManualProviderEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos, ItemId itemId,
                         const Model::GameData::Upgrade& upgrade, const Model::Game::ActiveBoosters& boosters);

    ItemId itemId() const { return itemId_; }
    int32_t time() const { return time_; }

    ItemRecipe SourceItemFor(ItemId itemId) const override { return ItemRecipe::Create(itemId == itemId_); }
    std::vector<ItemId> ProducesItems() const override { return {itemId_}; }
    std::vector<ItemId> ConsumesItems() const override { return {}; }

    // The hero works for the work time, then holds the item.
    StepSequence InteractAction(MutableContext& ctx, EntityInteractContext& r) const override;
    std::optional<int32_t> WaitForItemGenerated(const Context&) const override { return 0; }
    // Not supported.
    bool HasReadyOrInProductionItem(const Context& ctx, ItemId itemId) const override;

private:
    ItemId itemId_;
    int32_t time_;
};

}  // namespace Model::Director::Entities
