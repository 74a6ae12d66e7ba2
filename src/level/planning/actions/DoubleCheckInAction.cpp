/*
 * Checks two guests in within one action, sharing a single CheckInActions so that both cleanings
 * and both check-ins use the same start tick. Both places are made available and cleaned before
 * the first guest is admitted. Guests are admitted in place order, whichever place was cleaned
 * first.
 */
#include "level/planning/actions/DoubleCheckInAction.h"

#include <fmt/format.h>

#include "foundation/core/Either.h"
#include "level/planning/actions/ActionUtils.h"
#include "level/planning/model/ActResult.h"
#include "level/planning/model/CleanStrategy.h"
#include "level/planning/model/Hands.h"
#include "level/planning/model/Place.h"
#include "level/planning/model/context/ContextPlayer.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/model/context/MutableContext.h"
#include "level/planning/model/timings/Timings.h"
#include "level/planning/scenario/WaitForTime.h"

namespace Model::Director::Actions {

using Scenario::GuestSpecialOrder;

Core::Utils::Either<std::string, ActResult> DoubleCheckInAction::Execute(ContextPlayer& cp) {
    MutableContext& ctx = cp.ctx();
    actions.emplace(cp, ctx.time());
    ActResult result;
    if (!actions->CheckAndWaitForPlace(result, placeId1) || !actions->CheckAndWaitForPlace(result, placeId2)) {
        return std::string("Room is not ready");
    }

    place1WasDirty = ctx.GetPlace(placeId1)->isDirty();
    place2WasDirty = ctx.GetPlace(placeId2)->isDirty();
    // Counts the free hands recycling needs, one per dirty place: with both dirty the action fails
    // unless two hands are empty, and with none dirty it asks for zero.
    const int32_t dirty = (place1WasDirty ? 1 : 0) + (place2WasDirty ? 1 : 0);
    if (ctx.stat().cleanStrategy() == CleanStrategy::garbageRecycling && !ctx.hands()->HasEmptyHands(dirty)) {
        return std::string("Zev hasn't empty hand(s)");
    }
    if (place1WasDirty && place2WasDirty) {
        actions->CleanPlaces(result, placeId1, placeId2);
    } else if (place1WasDirty || place2WasDirty) {
        // A single dirty place is passed as the first one, with no second, so one cleaner or one
        // bag is enough.
        actions->CleanPlaces(result, place1WasDirty ? placeId1 : placeId2, std::nullopt);
    }

    busyRoomColors = ActionUtils::GetBusyRoomColors(ctx);
    const CheckInResult first = actions->CheckInGuest(placeId1);
    guestId1 = first.guestId;
    checkInStart1 = first.checkInStart;
    specialOrder1 = first.guestSpecialOrder;
    // specialOrder2 is assigned only after the second check-in, so here it still holds the earlier
    // execution's value. On a fresh action it is empty, which compares unequal to valetParking,
    // and the cooldown is played unless the first guest came by valet.
    if (specialOrder1 != GuestSpecialOrder::valetParking && specialOrder2 != GuestSpecialOrder::valetParking) {
        cp.PlayZevIdle(Tools::WaitForTime(ctx.stat().timings().guestSpawnCooldownMin()), result);
    }
    const CheckInResult second = actions->CheckInGuest(placeId2);
    guestId2 = second.guestId;
    checkInStart2 = second.checkInStart;
    specialOrder2 = second.guestSpecialOrder;
    return result;
}

std::string DoubleCheckInAction::ToString() const {
    return fmt::format("DoubleCheckInAction(r1:{0}, r2:{1})", placeId1, placeId2);
}

}  // namespace Model::Director::Actions
