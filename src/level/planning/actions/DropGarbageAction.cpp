/*
 * Empties Zev's hands of garbage by building one consume step per held bag and playing them as a
 * single run to the recycling station. The bags are recognised by the cleaner item id.
 */
#include "level/planning/actions/DropGarbageAction.h"

#include "foundation/core/Either.h"
#include "level/planning/model/ActResult.h"
#include "level/planning/model/Entity.h"
#include "level/planning/model/Hands.h"
#include "level/planning/model/context/ContextPlayer.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/model/context/MutableContext.h"

namespace Model::Director::Actions {

Core::Utils::Either<std::string, ActResult> DropGarbageAction::Execute(ContextPlayer& cp) {
    MutableContext& ctx = cp.ctx();
    const int32_t start = ctx.time();
    const ItemId garbage = ctx.stat().cleanerItemId();
    const EntityId recycling = ctx.stat().GetEntityByItemConsumed(garbage)->id();
    ZevSteps chain;
    // Each hand is tested separately, so two bags give two steps at the same station.
    if (ctx.hands()->left() == garbage) chain.emplace_back(recycling, ConsumeOrProduceItem::MakeConsume(garbage));
    if (ctx.hands()->right() == garbage) chain.emplace_back(recycling, ConsumeOrProduceItem::MakeConsume(garbage));
    // Fails before the chain is built, so no time is played.
    if (chain.empty()) return std::string("Zev has no garbage bags");
    garbageRecycleActions.emplace(cp, chain, start);
    return ActResult{garbageRecycleActions->waitForItemsTime};
}

}  // namespace Model::Director::Actions
