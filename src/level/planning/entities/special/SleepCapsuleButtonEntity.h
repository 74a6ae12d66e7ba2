#pragma once
// The button that powers the sleep capsules for a while once Zidudi presses it.
// The running level serves it; a plan leaves the capsules unpowered.

#include <cstdint>

#include "level/planning/entities/BaseEntity.h"

namespace Model::GameData {
class Upgrade;
}

namespace Model::Director::Entities {

class SleepCapsuleButtonEntity final : public BaseEntity {
public:
    SleepCapsuleButtonEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos,
                             int32_t time)
        : BaseEntity(id, pos, checkPos), time_(time) {}
    // The upgrade's time, which no booster changes.
    SleepCapsuleButtonEntity(EntityId id, Platform::Vector3 pos, std::optional<Platform::Vector3> checkPos,
                             const Model::GameData::Upgrade& upgrade);

    // Ticks the capsules stay powered.
    int32_t time() const { return time_; }

    // Off.
    EntityStatePtr MakeState() const override;
    ItemRecipe SourceItemFor(ItemId) const override { return ItemRecipe::NotAllowed(); }
    std::vector<ItemId> ProducesItems() const override { return {}; }
    std::vector<ItemId> ConsumesItems() const override { return {}; }

private:
    int32_t time_;
};

}  // namespace Model::Director::Entities
