/*
 * Serves one order in three stages on the same clock: wait until the guest may order, gather the
 * item through a chain of station visits, then hand over to the delivery sub-action. Refusals come
 * back as text, while broken preconditions inside the chain or the delivery are thrown. The
 * offsets kept afterwards count from the tick at which Execute began.
 */
#include "level/planning/actions/OrderAction.h"

#include <fmt/format.h>

#include "foundation/core/Either.h"
#include "level/planning/actions/ActionUtils.h"
#include "level/planning/model/ActResult.h"
#include "level/planning/model/CleanStrategy.h"
#include "level/planning/model/Hands.h"
#include "level/planning/model/context/ContextPlayer.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/model/context/MutableContext.h"
#include "level/planning/scenario/WaitForTime.h"

namespace Model::Director::Actions {

Core::Utils::Either<std::string, ActResult> OrderAction::Execute(ContextPlayer& cp) {
    MutableContext& ctx = cp.ctx();
    const int32_t start = ctx.time();
    ActResult result;
    const bool luggage = ItemIdExtension::IsGuestBag(itemId);
    if (ctx.stat().cleanStrategy() == CleanStrategy::garbageRecycling && !ctx.hands()->HasEmptyHand()) {
        return std::string("Zev hasn't empty hand");
    }
    // The refusals down to the order time come before any tick is played.
    if (luggage && !ActionUtils::IsNextBagForGuest(ctx, placeId)) return std::string("Next bag is for another guest");
    const std::optional<int32_t> t = ActionUtils::GuestNextOrderTime(ctx, placeId, luggage);
    if (!t) return std::string("Guest cannot order");
    // A bag that landed before the start gives a negative wait: no tick passes,
    // but it still counts.
    if (*t != start) cp.PlayZevIdle(Tools::WaitForTime(*t - start), result);

    // Building the chain plays it, so the clock has moved on after this line. A failure below
    // returns with those ticks already spent.
    makeItemActions.emplace(cp, ActionUtils::GetZevStepsToMakeItem(ctx, itemId), start);
    result.zevIdleTime += makeItemActions->waitForItemsTime;
    if (makeItemActions->failed()) return *makeItemActions->failReason;

    // With a start at 100, an order tick of 104 and 3 ticks of waiting at stations, this is 4 + 3
    // = 7. Running time is left out here but is part of deliveryStart.
    guestOrderStart = (*t - start) + makeItemActions->waitForItemsTime;
    deliveryStart = ctx.time() - start;
    subOrder = OneOrderSubAction();
    subOrder.Execute(cp, result, itemId, placeId, 0);
    return result;
}

std::string OrderAction::ToString() const {
    return fmt::format("OrderAction(i:{0}, r:{1})", Model::Director::ToString(itemId), placeId);
}

}  // namespace Model::Director::Actions
