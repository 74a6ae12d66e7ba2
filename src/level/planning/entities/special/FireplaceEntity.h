#pragma once
// A fireplace that burns for a while once Zidudi lights it with firewood from
// its firebox. The running level serves it; a plan leaves it unlit.

#include <cstdint>

#include "level/planning/entities/BaseEntity.h"

namespace Model::GameData {
class Upgrade;
}

namespace Model::Director::Entities {

class FireplaceEntity final : public BaseEntity {
public:
    FireplaceEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos,
                    EntityId stockpileEntityId, int32_t time)
        : BaseEntity(id, pos, checkPos), stockpileEntityId_(stockpileEntityId), time_(time) {}
    // The upgrade's time, which no booster changes.
    FireplaceEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos,
                    EntityId stockpileEntityId, const Model::GameData::Upgrade& upgrade);

    // The stockpile that feeds it.
    EntityId stockpileEntityId() const { return stockpileEntityId_; }
    // Ticks a fire burns.
    int32_t time() const { return time_; }

    // Out.
    EntityStatePtr MakeState() const override;
    ItemRecipe SourceItemFor(ItemId) const override { return ItemRecipe::NotAllowed(); }
    std::vector<ItemId> ProducesItems() const override { return {}; }
    std::vector<ItemId> ConsumesItems() const override { return {}; }

private:
    EntityId stockpileEntityId_;
    int32_t time_;
};

}  // namespace Model::Director::Entities
