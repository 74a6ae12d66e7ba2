#pragma once
// The table where Zidudi cooks the item of a storage in the running level. A
// plan only creates it and ticks it: it hands out and takes in nothing.

#include <cstdint>

#include "level/planning/entities/SelfStateEntity.h"

namespace Model::GameData {
class Upgrade;
}
namespace Model::Game {
struct ActiveBoosters;
}

namespace Model::Director::Entities {

class CookingTableEntity final : public SelfStateEntity {
public:
    CookingTableEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos, ItemId itemId,
                       EntityId storageEntityId, int32_t time)
        : SelfStateEntity(id, pos, checkPos), itemId_(itemId), storageEntityId_(storageEntityId), time_(time) {}
    // The cooking time is the upgrade's, shortened by the timer booster.
    CookingTableEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos, ItemId itemId,
                       EntityId storageEntityId, const Model::GameData::Upgrade& upgrade,
                       const Model::Game::ActiveBoosters& boosters);

    ItemId itemId() const { return itemId_; }
    // The storage it fills.
    EntityId storageEntityId() const { return storageEntityId_; }
    // Ticks to cook one item.
    int32_t time() const { return time_; }

    ItemRecipe SourceItemFor(ItemId) const override { return ItemRecipe::NotAllowed(); }
    std::vector<ItemId> ProducesItems() const override { return {}; }
    std::vector<ItemId> ConsumesItems() const override { return {}; }

    // Not supported: the running level serves the table.
    StepSequence InteractAction(MutableContext& ctx, EntityInteractContext& r) const override;
    EntityStatePtr UpdateAfterInteraction(const Context& ctx) const override;
    std::optional<int32_t> WaitForItemGenerated(const Context& ctx) const override;
    bool HasReadyOrInProductionItem(const Context& ctx, ItemId itemId) const override;

private:
    ItemId itemId_;
    EntityId storageEntityId_;
    int32_t time_;
};

}  // namespace Model::Director::Entities
