/*
 * Serves as the pick-up end of a conveyor and keeps no items itself: each question about readiness
 * goes to the state of the conveyor with the stored id. Taking an item changes that conveyor's
 * state and the hero's hands together.
 */
#include "level/planning/entities/transform/ConveyorOutputEntity.h"

#include <fmt/format.h>

#include "foundation/core/Enumerator.h"
#include "foundation/core/EnumeratorExtensions.h"
#include "level/planning/entities/EntityInteractContext.h"
#include "level/planning/entities/HeroHands.h"
#include "level/planning/entities/transform/ConveyorState.h"

namespace Model::Director::Entities {

ItemRecipe ConveyorOutputEntity::SourceItemFor(ItemId itemId) const {
    return itemId == itemId_ ? ItemRecipe::Allowed(sourceItemId_, conveyorEntityId_) : ItemRecipe::NotAllowed();
}

StepSequence ConveyorOutputEntity::InteractAction(MutableContext& ctx, EntityInteractContext& r) const {
    const auto conveyor = ctx.GetEntityState<ConveyorState>(conveyorEntityId_);
    // This check comes before both changes, so a failed interaction leaves the conveyor and the
    // hands as they were.
    if (!conveyor->HasReadyItem(itemId_)) {
        r.Fail(fmt::format("Entity {0} is not ready to produce {1}.", ToString(conveyorEntityId_), ToString(itemId_)));
        return {};
    }
    // The new state is built from the conveyor state read above, not from the one passed in, so
    // nothing may change the conveyor between the two.
    ctx.UpdateEntity(conveyorEntityId_,
                     [&conveyor, item = itemId_](const EntityStatePtr&) { return conveyor->WithNewStateTakeItem(item); });
    TakeIntoHands(ctx, itemId_);
    return {};
}

// The wait is asked for this output's own item.
std::optional<int32_t> ConveyorOutputEntity::WaitForItemGenerated(const Context& ctx) const {
    return ctx.GetEntityState<ConveyorState>(conveyorEntityId_)->WaitForItemGenerated(ctx, itemId_);
}

bool ConveyorOutputEntity::HasReadyOrInProductionItem(const Context& ctx, ItemId itemId) const {
    return ctx.GetEntityState<ConveyorState>(conveyorEntityId_)->HasReadyOrInProductionItem(ctx, itemId);
}

}  // namespace Model::Director::Entities
