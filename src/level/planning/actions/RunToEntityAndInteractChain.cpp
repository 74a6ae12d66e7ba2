/*
 * Plays a list of station visits while it is being constructed: run to the station, check the
 * step, wait for the item if needed, interact, then update the station's state. The context's
 * clock, Zev's position and his hands carry over from one step to the next, so the order of steps
 * matters. A step that does not fit the station or the hands throws, while an interaction that
 * fails at run time ends the chain and leaves a reason. Waiting time and start offsets are
 * collected for the caller.
 */
#include "level/planning/actions/RunToEntityAndInteractChain.h"

#include <algorithm>
#include <memory>

#include <fmt/format.h>

#include "foundation/core/Enumerator.h"
#include "foundation/core/EnumeratorExtensions.h"
#include "foundation/core/log/Errors.h"
#include "level/planning/entities/EntityInteractContext.h"
#include "level/planning/entities/transform/TransformEntity.h"
#include "level/planning/model/Entity.h"
#include "level/planning/model/EntityState.h"
#include "level/planning/model/Hands.h"
#include "level/planning/model/context/ContextPlayer.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/model/context/MutableContext.h"
#include "level/planning/scenario/WaitForTime.h"
#include "level/planning/scenario/WaitForZevState.h"

namespace Model::Director::Actions {

using Core::Utils::InvalidOperationError;
using Model::Director::ToString;

namespace {

// Two takes from one transforming station are done the other way round when the
// first one's input is what Zev holds in his right hand.
bool SwapsWithNext(const MutableContext& ctx, const ZevSteps& chain, std::size_t i) {
    // The last step has no partner to change places with.
    if (i + 1 >= chain.size()) return false;
    const ZevStep& step = chain[i];
    const ZevStep& next = chain[i + 1];
    // Both steps must take something from the same station, so a swap changes the items and not
    // the route.
    if (step.first != next.first || step.second.isConsume || next.second.isConsume) return false;
    const auto* transform = dynamic_cast<const Entities::TransformEntity*>(ctx.stat().GetEntity(step.first).get());
    if (!transform) return false;
    const Entities::ItemRecipe recipe = transform->SourceItemFor(step.second.itemId);
    // Say he holds X in his right hand and the steps take A, made from X, and then B: B is taken
    // first and A second.
    return recipe.actionAllowed && recipe.requiredItemId == ctx.hands()->right();
}

}  // namespace

RunToEntityAndInteractChain::RunToEntityAndInteractChain(ContextPlayer& cp, const ZevSteps& chain,
                                                         int32_t timeStart) {
    MutableContext& ctx = cp.ctx();
    Entities::EntityInteractContext record;
    // The step put off by a swap. It is played in the next round, which skips the swap test, so a
    // pair is swapped once and not back again.
    std::optional<ConsumeOrProduceItem> heldBack;
    for (std::size_t i = 0; i < chain.size(); ++i) {
        const EntityId entityId = chain[i].first;
        ConsumeOrProduceItem use = chain[i].second;
        if (heldBack) {
            use = *heldBack;
            heldBack.reset();
        } else if (SwapsWithNext(ctx, chain, i)) {
            heldBack = use;
            use = chain[i + 1].second;
        }

        const Entities::Entity& entity = *ctx.stat().GetEntity(entityId);
        // Measured from where the previous step left him, which is why the position is updated
        // after each run.
        const int32_t run = ctx.ZevRunTime(entity.pos());
        cp.Play(Tools::WaitForZevState(run, ZevState::run));
        ctx.zevPos(entity.pos());
        // Fetched after the run, so the state reflects the ticks that passed on the way.
        const EntityStatePtr state = ctx.GetEntityState(entityId);

        if (use.isConsume) {
            if (!ctx.hands()->Has(use.itemId)) {
                throw InvalidOperationError(fmt::format("Zev should hold {0} to consume item using {1}",
                                                        ToString(use.itemId), ToString(entityId)));
            }
            // Holding the item is not enough: the station must also list it among its inputs.
            const std::vector<ItemId> consumes = entity.ConsumesItems();
            if (std::find(consumes.begin(), consumes.end(), use.itemId) == consumes.end()) {
                throw InvalidOperationError(fmt::format("Cannot interact with {0} to put {1} to consume",
                                                        ToString(entityId), ToString(use.itemId)));
            }
        } else {
            const Entities::ItemRecipe recipe = entity.SourceItemFor(use.itemId);
            if (!recipe.actionAllowed) {
                throw InvalidOperationError(
                    fmt::format("Cannot interact with {0} to get {1}", ToString(entityId), ToString(use.itemId)));
            }
            // The hands are not checked when the recipe names a consumer entity for the required
            // item.
            if (recipe.requiredItemId && !recipe.consumerEntityId && !ctx.hands()->Has(*recipe.requiredItemId)) {
                throw InvalidOperationError(fmt::format("Zev should hold {0} to interact with {1} to get {2}",
                                                        ToString(*recipe.requiredItemId), ToString(entityId),
                                                        ToString(use.itemId)));
            }
            // No value means the item will never be ready and is an error; 0 means it can be taken
            // at once.
            const std::optional<int32_t> wait = state->WaitForItemGenerated(ctx);
            if (!wait) {
                throw InvalidOperationError(
                    fmt::format("Cannot interact with {0} to get {1}. Item does not have producing time.",
                                ToString(entityId), ToString(use.itemId)));
            }
            if (*wait != 0) {
                waitForItemsTime += *wait;
                cp.Play(Tools::WaitForTime(*wait));
            }
        }

        // The latest departure that still meets the item, as an offset. With a chain start of 100,
        // a run from 110 to 115 and a wait of 3, it is 118 - 5 - 100 = 13: leaving at 113 he
        // arrives just as the item is ready.
        zevActions.emplace_back(ctx.time() - run - timeStart, entityId);
        cp.Play(state->InteractAction(ctx, record));
        // The remaining steps are dropped, but the ticks and changes played so far stay in the
        // context.
        if (record.fail()) {
            failReason = "Cannot interact with entity: " + *record.failReason();
            return;
        }
        // Works on the state the context holds now, not on the one fetched before the wait and the
        // interaction.
        ctx.UpdateEntity(entityId, [&ctx](const EntityStatePtr& current) { return current->UpdateAfterInteraction(ctx); });
    }
}

}  // namespace Model::Director::Actions
