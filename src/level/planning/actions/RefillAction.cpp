/*
 * Turns a refill into one list of station visits, the fetches first and the puts into the conveyor
 * last, and lets the chain play it. A full conveyor or full hands are refused before any tick
 * passes; a failed interaction is reported after the ticks already spent.
 */
#include "level/planning/actions/RefillAction.h"

#include <fmt/format.h>

#include "foundation/core/Either.h"
#include "level/planning/actions/ActionUtils.h"
#include "level/planning/entities/transform/ConveyorState.h"
#include "level/planning/model/ActResult.h"
#include "level/planning/model/Hands.h"
#include "level/planning/model/context/ContextPlayer.h"
#include "level/planning/model/context/MutableContext.h"

namespace Model::Director::Actions {

Core::Utils::Either<std::string, ActResult> RefillAction::Execute(ContextPlayer& cp) {
    MutableContext& ctx = cp.ctx();
    const int32_t start = ctx.time();
    if (!ctx.hands()->HasEmptyHand()) return std::string("Zev hasn't empty hand");
    const int32_t freeInput = ctx.GetEntityState<Entities::ConveyorState>(entityId)->freeInputSize();
    if (freeInput < 1) return std::string("There is no conveyor for refill");

    ZevSteps steps = ActionUtils::GetZevStepsToMakeItem(ctx, itemId);
    int32_t count = 1;
    // Doubling needs an item that takes a single step, two free inputs and two empty hands. The
    // list then reads take, take, put, put. A longer recipe is carried out once, even with room
    // for two.
    if (steps.size() == 1 && freeInput > 1 && ctx.hands()->HasEmptyHands(2)) {
        steps.push_back(steps.front());
        count = 2;
    }
    // The chain checks that Zev holds the item at each put, so the puts must follow the fetches.
    for (int32_t i = 0; i < count; ++i) steps.emplace_back(entityId, ConsumeOrProduceItem::MakeConsume(itemId));

    refillActions.emplace(cp, steps, start);
    if (refillActions->failed()) return *refillActions->failReason;
    return ActResult{refillActions->waitForItemsTime};
}

std::string RefillAction::ToString() const {
    return fmt::format("RefillAction(e:{0}, i:{1})", Model::Director::ToString(entityId),
                       Model::Director::ToString(itemId));
}

}  // namespace Model::Director::Actions
