/*
 * Steps a factory's slots through time by returning new states. Tick updates start and finish
 * items, while a use is split in two: InteractAction fills the hands and UpdateAfterInteraction
 * takes the item off the count.
 */
#include "level/planning/entities/factory/FactoryState.h"

#include <limits>

#include "foundation/core/Enumerator.h"
#include "foundation/core/EnumeratorExtensions.h"
#include "level/planning/entities/HeroHands.h"
#include "level/planning/entities/NotSupported.h"

namespace Model::Director::Entities {

std::shared_ptr<const FactoryState> FactoryState::WithNewState(int32_t count,
                                                               std::optional<int32_t> nextSpawnTime) const {
    return std::make_shared<const FactoryState>(entity_, count, nextSpawnTime);
}

EntityStatePtr FactoryState::NextTickUpdate(const Context& ctx) const {
    const int32_t now = ctx.time();
    const int32_t slots = entity_->slots();
    // Starting only sets the due tick: at tick 10 with 5 ticks per item it becomes 15. This return
    // also guarantees a due tick for the next test.
    if (count_ < slots && !nextSpawnTime_) return WithNewState(count_, now + entity_->time());
    if (count_ < slots && now >= *nextSpawnTime_) {
        const int32_t count = count_ + 1;
        // The last free slot clears the due tick, so a full factory makes nothing.
        return WithNewState(count, count < slots ? std::optional(now + entity_->time()) : std::nullopt);
    }
    return shared_from_this();
}

int32_t FactoryState::SameUntil(const Context& ctx) const {
    if (count_ >= entity_->slots()) return std::numeric_limits<int32_t>::max();
    // With room but nothing in the making, the very next update changes the state, hence the
    // current tick.
    return nextSpawnTime_ ? *nextSpawnTime_ : ctx.time();
}

StepSequence FactoryState::InteractAction(MutableContext& ctx, EntityInteractContext&) const {
    // The hands change during this call, before any step is pulled.
    TakeIntoHands(ctx, entity_->itemId());
    return {};
}

EntityStatePtr FactoryState::UpdateAfterInteraction(const Context& ctx) const {
    // Needs an item ready beforehand, as the count simply drops by one. A due tick already running
    // is kept; a full factory used at tick 40 with 5 ticks per item gets 45.
    return WithNewState(count_ - 1, nextSpawnTime_ ? nextSpawnTime_ : std::optional(ctx.time() + entity_->time()));
}

std::optional<int32_t> FactoryState::WaitForItemGenerated(const Context& ctx) const {
    if (count_ != 0) return 0;
    const int32_t now = ctx.time();
    // Due at 15 and asked at 12 gives 3; an idle empty factory gives the full making time.
    return nextSpawnTime_.value_or(now + entity_->time()) - now;
}

bool FactoryState::HasReadyOrInProductionItem(const Context&, ItemId) const {
    ThrowNotSupported("FactoryState", "HasReadyOrInProductionItem");
}

}  // namespace Model::Director::Entities
