/*
 * Plays one delivery on the shared context: the guest's order opens first, the run then uses up
 * ticks of its timer, and on arrival the item is exchanged for coins and a like. Both order ticks
 * are worked out on the way and stay in the object. GetOrderTimeUsingDifficulty reads them, so it
 * needs an Execute before it.
 */
#include "level/planning/actions/OneOrderSubAction.h"

#include <algorithm>

#include "foundation/core/log/Errors.h"
#include "level/planning/actions/ActionUtils.h"
#include "level/planning/model/Hands.h"
#include "level/planning/model/Place.h"
#include "level/planning/model/context/ContextPlayer.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/model/context/MutableContext.h"
#include "level/planning/model/guests/GuestTimer.h"
#include "level/planning/model/guests/Order.h"
#include "level/planning/scenario/WaitForZevState.h"

namespace Model::Director::Actions {

void OneOrderSubAction::Execute(ContextPlayer& cp, ActResult&, ItemId itemId, int32_t placeId, int32_t delay) {
    MutableContext& ctx = cp.ctx();
    const std::optional<int32_t> earliest = ctx.GetPlace(placeId)->newOrderEarliestTime();
    if (!earliest) throw Core::Utils::InvalidOperationError("Nullable object must have a value.");
    orderEarliestTime = *earliest + delay;
    // The earliest tick is read before this, because a room or order place in the guestOrder state
    // no longer reports one.
    ctx.UpdatePlace(placeId, [](const PlacePtr& place) { return place->WithGuestOrderState(false); });

    const auto [deliveryPos, run] = ctx.ZevRunToDeliveryPosAndTime(placeId);
    const int32_t green = ctx.stat().GetPlaceOrderTiming(placeId).green;
    // At tick 100 with a run of 10, green 30 and no delay, the second value is 81: at the delivery
    // on tick 110 such an order is 29 ticks old, still under 30.
    orderEarliestGreenTime = std::max(orderEarliestTime, ctx.time() + delay + run - green + 1);
    cp.Play(Tools::WaitForZevState(run, ZevState::run));

    const OrderPtr& order = ctx.GetPlace(placeId)->order();
    const std::optional<GuestTimerState> state = order ? order->timer().GetState(ctx.time()) : std::nullopt;
    if (!state) throw Core::Utils::InvalidOperationError("Unable to deliver: order timed out");
    // The timer state is taken before this transition drops the order, and the coins below depend
    // on it.
    ctx.UpdatePlace(placeId, [](const PlacePtr& place) { return place->WithOccupiedAfterOrder(); });
    ctx.zevPos(deliveryPos);
    ctx.UpdateHands([itemId](const HandsPtr& hands) { return hands->WithDropOrUseItem(itemId); });
    ctx.AddCoins(ctx.stat().GetCoinsForItem(itemId, *state));
    ctx.AddLike();
}

int32_t OneOrderSubAction::GetOrderTimeUsingDifficulty(int32_t difficulty, int32_t actionOrderTime) const {
    if (difficulty < 1) return actionOrderTime;
    const int32_t c = ActionUtils::DifficultyShare(difficulty, actionOrderTime - orderEarliestGreenTime);
    // With a share of 10, a planned tick of 100 becomes 90, or 95 if the guest may not order
    // before 95.
    return std::max(orderEarliestTime, actionOrderTime - c);
}

}  // namespace Model::Director::Actions
