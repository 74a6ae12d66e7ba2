/*
 * Pairs a shared, constant stockpile entity with a count. Changing the count means building a new
 * state, so whoever holds the old one still sees the old number.
 */
#pragma once
// How much of its item a stockpile holds.

#include <cstdint>
#include <memory>

#include "level/planning/entities/storage/StockpileEntity.h"
#include "level/planning/model/EntityState.h"

namespace Model::Director::Entities {

// An object must be owned by a shared_ptr before NextTickUpdate is called, because
// shared_from_this throws otherwise.
class StockpileState final : public EntityState, public std::enable_shared_from_this<StockpileState> {
public:
    StockpileState(std::shared_ptr<const StockpileEntity> entity, int32_t count)
        : entity_(std::move(entity)), count_(count) {}

    const StockpileEntity& entity() const { return *entity_; }
    int32_t count() const { return count_; }
    // The count is stored as given, without a clamp to the capacity.
    std::shared_ptr<const StockpileState> WithNewState(int32_t count) const {
        return std::make_shared<const StockpileState>(entity_, count);
    }

    EntityStatePtr NextTickUpdate(const Context&) const override { return shared_from_this(); }
    bool ChangesWithTicks() const override { return false; }
    // The hero puts the item in his hand into the stockpile, at once.
    StepSequence InteractAction(MutableContext& ctx, EntityInteractContext& r) const override;
    // Full.
    EntityStatePtr UpdateAfterInteraction(const Context&) const override {
        // One delivery fills it whatever the count was: with a capacity of 3, both 0 and 2 become
        // 3.
        return WithNewState(entity_->capacity());
    }
    std::optional<int32_t> WaitForItemGenerated(const Context&) const override { return 0; }
    // Not supported.
    bool HasReadyOrInProductionItem(const Context& ctx, ItemId itemId) const override;

private:
    std::shared_ptr<const StockpileEntity> entity_;
    int32_t count_;
};

}  // namespace Model::Director::Entities
