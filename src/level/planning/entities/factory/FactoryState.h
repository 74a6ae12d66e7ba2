#pragma once
// A factory's slots at one tick: the items ready and the tick at which the item
// in the making is done.

#include <cstdint>
#include <memory>
#include <optional>

#include "level/planning/entities/factory/FactoryEntity.h"
#include "level/planning/model/EntityState.h"

namespace Model::Director::Entities {

class FactoryState final : public EntityState, public std::enable_shared_from_this<FactoryState> {
public:
    FactoryState(std::shared_ptr<const FactoryEntity> entity, int32_t count, std::optional<int32_t> nextSpawnTime)
        : entity_(std::move(entity)), count_(count), nextSpawnTime_(nextSpawnTime) {}

    const FactoryEntity& entity() const { return *entity_; }
    // Items ready in the slots.
    int32_t count() const { return count_; }
    // None while nothing is being made.
    std::optional<int32_t> nextSpawnTime() const { return nextSpawnTime_; }
    std::shared_ptr<const FactoryState> WithNewState(int32_t count, std::optional<int32_t> nextSpawnTime) const;

    // A factory with room starts the next item, or finishes the one in the
    // making and starts another while room is left.
    EntityStatePtr NextTickUpdate(const Context& ctx) const override;
    // A full factory stays as it is; one making an item until the item is done.
    int32_t SameUntil(const Context& ctx) const override;
    // The item is in hand at once.
    StepSequence InteractAction(MutableContext& ctx, EntityInteractContext& r) const override;
    // One item fewer; a factory that was idle starts again at once.
    EntityStatePtr UpdateAfterInteraction(const Context& ctx) const override;
    // 0 with an item ready, else the ticks until the one in the making is done.
    std::optional<int32_t> WaitForItemGenerated(const Context& ctx) const override;
    // Not supported.
    bool HasReadyOrInProductionItem(const Context& ctx, ItemId itemId) const override;

private:
    std::shared_ptr<const FactoryEntity> entity_;
    int32_t count_;
    std::optional<int32_t> nextSpawnTime_;
};

}  // namespace Model::Director::Entities
