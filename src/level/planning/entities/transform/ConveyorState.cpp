/*
 * Runs a conveyor as a series of immutable states: no method changes its own object, and each
 * change is a new state built on the same entity. Inputs join the back of the input queue, the
 * tick update times the front one, and on completion its output joins the output queue, from which
 * it can be taken. The input queue holds raw items and the output queue finished ones, so
 * questions about future output go through the entity's transform pairs. The wait methods read the
 * same timer that the tick update sets.
 */
#include "level/planning/entities/transform/ConveyorState.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/core/Enumerator.h"
#include "foundation/core/EnumeratorExtensions.h"
#include "foundation/core/log/Errors.h"
#include "level/planning/entities/HeroHands.h"

namespace Model::Director::Entities {

// With 3 slots, a work time of 5 and two inputs in an idle conveyor at tick 10, this tick only
// sets the timer to 15. At 15 the first output appears and the timer becomes 20; at 20 the second
// appears and the timer is cleared.
EntityStatePtr ConveyorState::NextTickUpdate(const Context& ctx) const {
    const int32_t now = ctx.time();
    const int32_t slots = entity_->slots();
    // A full output queue or an empty input queue leaves the state as it is, timer included.
    if (outSize() < slots && inSize() >= 1) {
        if (!nextSpawnTime_) return WithNewStateProducing(now + entity_->time());
        if (now >= *nextSpawnTime_) {
            // The oven bakes on only while inputs wait and the output has room; an input
            // loaded into an idle oven takes its whole baking time, as the real oven does.
            const bool bakesOn = outSize() + 1 < slots && inSize() > 1;
            // Counting from the planned tick rather than from now keeps late updates from adding
            // up: with 15 planned and a work time of 5, an update at 17 still plans 20, not 22.
            return WithNewStateTransformItem(bakesOn ? std::optional(*nextSpawnTime_ + entity_->time())
                                                     : std::nullopt);
        }
    }
    // Needs this object to be owned by a shared_ptr, which is why the methods below build states
    // with make_shared.
    return shared_from_this();
}

StepSequence ConveyorState::InteractAction(MutableContext& ctx, EntityInteractContext&) const {
    // Throws when neither hand holds an input, before hands or queue are touched.
    const ItemId input = entity_->transformPairs().ChooseHandItem(*ctx.hands());
    UseUpFromHands(ctx, input);
    const auto stored = ctx.GetEntityState<ConveyorState>(entity_->id());
    // The new state is built from the one stored in the context, not from this object. The lambda
    // refers to a local variable, so it must not be kept beyond this call.
    ctx.UpdateEntity(entity_->id(), [&stored, input](const EntityStatePtr&) { return stored->WithNewStatePutItem(input); });
    return {};
}

// A result of 0 does not prove that an item is ready, since a conveyor with both queues empty
// gives it too.
std::optional<int32_t> ConveyorState::WaitForItemGenerated(const Context& ctx) const {
    if (outQueue_.empty() && !inQueue_.empty()) {
        const int32_t now = ctx.time();
        return NextSpawnTimeFrom(now) - now;
    }
    return 0;
}

std::optional<int32_t> ConveyorState::WaitForItemGenerated(const Context& ctx, ItemId itemId) const {
    if (HasReadyItem(itemId)) return 0;
    const TransformPairs& pairs = entity_->transformPairs();
    const auto input = std::find_if(inQueue_.begin(), inQueue_.end(),
                                    [&pairs, itemId](ItemId queued) { return pairs.OutputOf(queued) == itemId; });
    if (input == inQueue_.end()) return std::nullopt;
    const auto position = static_cast<int32_t>(input - inQueue_.begin());
    const int32_t now = ctx.time();
    // The front input is done at the timer's tick and each one behind it a work time later. At
    // tick 10 with the timer at 12, a work time of 5 and the match at position 2, the wait is 12 +
    // 2 * 5 - 10 = 12.
    return NextSpawnTimeFrom(now) + position * entity_->time() - now;
}

bool ConveyorState::HasReadyOrInProductionItem(const Context&, ItemId itemId) const {
    return HasReadyItem(itemId) || HasInProductionItem(itemId);
}

bool ConveyorState::HasReadyItem(ItemId itemId) const {
    return std::find(outQueue_.begin(), outQueue_.end(), itemId) != outQueue_.end();
}

bool ConveyorState::HasInProductionItem(ItemId itemId) const {
    const TransformPairs& pairs = entity_->transformPairs();
    return std::any_of(inQueue_.begin(), inQueue_.end(),
                       [&pairs, itemId](ItemId queued) { return pairs.OutputOf(queued) == itemId; });
}

bool ConveyorState::HasReadyItems(ItemId itemId1, ItemId itemId2) const {
    if (itemId1 != itemId2) return HasReadyItem(itemId1) && HasReadyItem(itemId2);
    // Equal ids need a count, because a single copy would satisfy both searches.
    return std::count(outQueue_.begin(), outQueue_.end(), itemId1) == 2;
}

// The timer is carried over, so adding an input does not restart the one in work.
std::shared_ptr<const ConveyorState> ConveyorState::WithNewStatePutItem(ItemId itemId) const {
    std::vector<ItemId> inQueue = inQueue_;
    inQueue.push_back(itemId);
    return std::make_shared<const ConveyorState>(entity_, nextSpawnTime_, std::move(inQueue), outQueue_);
}

// When the item is not in the output queue, the result is an equal copy and no error is raised.
std::shared_ptr<const ConveyorState> ConveyorState::WithNewStateTakeItem(ItemId itemId) const {
    std::vector<ItemId> outQueue = outQueue_;
    if (const auto taken = std::find(outQueue.begin(), outQueue.end(), itemId); taken != outQueue.end()) {
        outQueue.erase(taken);
    }
    return std::make_shared<const ConveyorState>(entity_, nextSpawnTime_, inQueue_, std::move(outQueue));
}

// The given tick replaces the old timer; with none, the next update that finds an input and output
// room starts a full work time.
std::shared_ptr<const ConveyorState> ConveyorState::WithNewStateTransformItem(
    std::optional<int32_t> nextSpawnTime) const {
    if (inQueue_.empty()) throw Core::Utils::InvalidOperationError("Nothing to transform in the input queue");
    const ItemId input = inQueue_.front();
    const std::optional<ItemId> output = entity_->transformPairs().OutputOf(input);
    if (!output) {
        throw Core::Utils::InvalidOperationError(
            fmt::format("{0} is no input of {1}", ToString(input), ToString(entity_->id())));
    }
    std::vector<ItemId> outQueue = outQueue_;
    outQueue.push_back(*output);
    return std::make_shared<const ConveyorState>(entity_, nextSpawnTime,
                                                 std::vector<ItemId>(inQueue_.begin() + 1, inQueue_.end()),
                                                 std::move(outQueue));
}

std::shared_ptr<const ConveyorState> ConveyorState::WithNewStateProducing(std::optional<int32_t> nextSpawnTime) const {
    return std::make_shared<const ConveyorState>(entity_, nextSpawnTime, inQueue_, outQueue_);
}

}  // namespace Model::Director::Entities
