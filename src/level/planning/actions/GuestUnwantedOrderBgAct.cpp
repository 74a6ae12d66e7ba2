/*
 * Opens a guest's order in the background once its tick is reached, leaving the clock and Zev
 * alone.
 */
#include "level/planning/actions/GuestUnwantedOrderBgAct.h"

#include <fmt/format.h>

#include "level/planning/model/Place.h"
#include "level/planning/model/context/MutableContext.h"

namespace Model::Director::Actions {

bool GuestUnwantedOrderBgAct::ExecuteTick(MutableContext& ctx) {
    // True keeps the act running for another tick; false ends it. A tick past orderTime still
    // opens the order.
    if (ctx.time() < orderTime) return true;
    ctx.UpdatePlace(placeId, [](const PlacePtr& place) { return place->WithGuestOrderState(true); });
    opened_ = true;
    return false;
}

std::string GuestUnwantedOrderBgAct::ToString() const {
    return fmt::format("GuestUnwantedOrderBgAct(i:{0}, r:{1}, t:{2})", Model::Director::ToString(itemId), placeId,
                       orderTime);
}

}  // namespace Model::Director::Actions
