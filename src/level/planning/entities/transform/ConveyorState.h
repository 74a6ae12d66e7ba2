#pragma once
// A conveyor's queues at one tick: the inputs put in (the first is the one being
// transformed) and the finished outputs, oldest first, and the tick at which the
// first input is done.

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "level/planning/entities/transform/ConveyorEntity.h"
#include "level/planning/model/EntityState.h"

namespace Model::Director::Entities {

class ConveyorState final : public EntityState, public std::enable_shared_from_this<ConveyorState> {
public:
    ConveyorState(std::shared_ptr<const ConveyorEntity> entity, std::optional<int32_t> nextSpawnTime,
                  std::vector<ItemId> inQueue = {}, std::vector<ItemId> outQueue = {})
        : entity_(std::move(entity)),
          nextSpawnTime_(nextSpawnTime),
          inQueue_(std::move(inQueue)),
          outQueue_(std::move(outQueue)) {}

    const ConveyorEntity& entity() const { return *entity_; }
    std::optional<int32_t> nextSpawnTime() const { return nextSpawnTime_; }
    const std::vector<ItemId>& inQueue() const { return inQueue_; }
    const std::vector<ItemId>& outQueue() const { return outQueue_; }
    int32_t inSize() const { return static_cast<int32_t>(inQueue_.size()); }
    int32_t outSize() const { return static_cast<int32_t>(outQueue_.size()); }
    int32_t freeInputSize() const { return entity_->slots() - inSize(); }
    int32_t freeOutputSize() const { return entity_->slots() - outSize(); }

    // While the output has room and an input waits: starts transforming it, or
    // finishes it at its tick. The next tick is counted from the one that has
    // passed, and is set whenever the output keeps room.
    EntityStatePtr NextTickUpdate(const Context& ctx) const override;
    // The hero puts the input in his hand (the left one first) into the input
    // queue, at once; free input slots are not checked.
    StepSequence InteractAction(MutableContext& ctx, EntityInteractContext& r) const override;
    EntityStatePtr UpdateAfterInteraction(const Context&) const override { return shared_from_this(); }
    // With no output ready and an input waiting, the ticks until the first is
    // done; otherwise 0.
    std::optional<int32_t> WaitForItemGenerated(const Context& ctx) const override;
    // Ticks until the item is in the output queue: 0 when it is there; none when
    // no queued input makes it.
    std::optional<int32_t> WaitForItemGenerated(const Context& ctx, ItemId itemId) const;
    bool HasReadyOrInProductionItem(const Context& ctx, ItemId itemId) const override;
    bool HasReadyItem(ItemId itemId) const;
    bool HasInProductionItem(ItemId itemId) const;
    // Both items in the output queue; the same item twice means exactly two of it.
    bool HasReadyItems(ItemId itemId1, ItemId itemId2) const;

    std::shared_ptr<const ConveyorState> WithNewStatePutItem(ItemId itemId) const;
    // The first of the item leaves the output queue.
    std::shared_ptr<const ConveyorState> WithNewStateTakeItem(ItemId itemId) const;
    // The first input leaves the input queue and its output joins the output queue.
    std::shared_ptr<const ConveyorState> WithNewStateTransformItem(std::optional<int32_t> nextSpawnTime) const;
    std::shared_ptr<const ConveyorState> WithNewStateProducing(std::optional<int32_t> nextSpawnTime) const;

private:
    // The tick at which the first input is done: the one set, or a full work
    // time from now.
    int32_t NextSpawnTimeFrom(int32_t now) const { return nextSpawnTime_.value_or(now + entity_->time()); }

    std::shared_ptr<const ConveyorEntity> entity_;
    std::optional<int32_t> nextSpawnTime_;
    std::vector<ItemId> inQueue_;
    std::vector<ItemId> outQueue_;
};

}  // namespace Model::Director::Entities
