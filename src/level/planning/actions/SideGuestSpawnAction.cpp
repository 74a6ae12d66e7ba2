/*
 * Seats the special guest taken from the context at one order place. The place is replaced by a
 * version that already holds the guest and its future occupied tick, so the walk is recorded ahead
 * and never waited for here.
 */
#include "level/planning/actions/SideGuestSpawnAction.h"

#include <fmt/format.h>

#include "foundation/core/Either.h"
#include "level/planning/model/ActResult.h"
#include "level/planning/model/Place.h"
#include "level/planning/model/context/ContextPlayer.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/model/context/MutableContext.h"
#include "level/planning/model/guests/Guest.h"
#include "level/planning/model/timings/Timings.h"

namespace Model::Director::Actions {

Core::Utils::Either<std::string, ActResult> SideGuestSpawnAction::Execute(ContextPlayer& cp) {
    MutableContext& ctx = cp.ctx();
    const GuestPtr guest = ctx.SpawnSpecialGuestSomewhere();
    const ContextStatic& cs = ctx.stat();
    // The walk is added to the current tick: at tick 100 with a walk of 30, the place gets 130.
    const int32_t occupiedTime = ctx.time() + cs.timings().GuestWalkTime(cs.guestSpawnPos(), cs.GetPlaceGuestPos(placeId));
    ctx.UpdateOrderPlace(placeId, [&](const OrderPlacePtr& place) {
        return place->WithCheckingInAndOccupied(guest, occupiedTime, std::nullopt);
    });
    // Set after the place update, so ToString prints 0 until an execution has got this far.
    guestId = guest->id();
    return ActResult{0};
}

std::string SideGuestSpawnAction::ToString() const {
    return fmt::format("SpecialGuestSpawnAction(id:{0}, r:{1})", guestId, placeId);
}

}  // namespace Model::Director::Actions
