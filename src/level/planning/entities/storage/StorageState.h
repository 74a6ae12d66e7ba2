#pragma once
// A storage's count of items. A plan never consults it: the storage hands out
// its item at once and is full again after every use.

#include <cstdint>
#include <memory>

#include "level/planning/entities/storage/StorageEntity.h"
#include "level/planning/model/EntityState.h"

namespace Model::Director::Entities {

class StorageState final : public EntityState, public std::enable_shared_from_this<StorageState> {
public:
    StorageState(std::shared_ptr<const StorageEntity> entity, int32_t count)
        : entity_(std::move(entity)), count_(count) {}

    const StorageEntity& entity() const { return *entity_; }
    int32_t count() const { return count_; }
    std::shared_ptr<const StorageState> WithNewState(int32_t count) const {
        return std::make_shared<const StorageState>(entity_, count);
    }

    EntityStatePtr NextTickUpdate(const Context&) const override { return shared_from_this(); }
    bool ChangesWithTicks() const override { return false; }
    // The item is in hand at once.
    StepSequence InteractAction(MutableContext& ctx, EntityInteractContext& r) const override;
    // Full.
    EntityStatePtr UpdateAfterInteraction(const Context&) const override { return WithNewState(entity_->slots()); }
    std::optional<int32_t> WaitForItemGenerated(const Context&) const override { return 0; }
    // Not supported.
    bool HasReadyOrInProductionItem(const Context& ctx, ItemId itemId) const override;

private:
    std::shared_ptr<const StorageEntity> entity_;
    int32_t count_;
};

}  // namespace Model::Director::Entities
