/*
 * Runs a single check-in on the planning context: wait for the place, clean it if dirty, admit the
 * guest, then copy the outcome into fields. The helper is rebuilt per execution, so its offsets
 * count from this action's first tick. A returned string means failure.
 */
#include "level/planning/actions/CheckInAction.h"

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

namespace Model::Director::Actions {

Core::Utils::Either<std::string, ActResult> CheckInAction::Execute(ContextPlayer& cp) {
    MutableContext& ctx = cp.ctx();
    actions.emplace(cp, ctx.time());
    ActResult result;
    if (!actions->CheckAndWaitForPlace(result, placeId)) return std::string("Room is not ready");

    placeWasDirty = ctx.GetPlace(placeId)->isDirty();
    if (placeWasDirty) {
        // Recycling puts a bag into Zev's hands for the cleaned place, and the helper grabs it
        // without checking, so a free hand has to be ensured before CleanPlaces.
        if (ctx.stat().cleanStrategy() == CleanStrategy::garbageRecycling && !ctx.hands()->HasEmptyHand()) {
            return std::string("Zev hasn't empty hand");
        }
        actions->CleanPlaces(result, placeId, std::nullopt);
    }

    const CheckInResult checkedIn = actions->CheckInGuest(placeId);
    guestId = checkedIn.guestId;
    checkInStart = checkedIn.checkInStart;
    specialOrder = checkedIn.guestSpecialOrder;
    busyRoomColors = ActionUtils::GetBusyRoomColors(ctx);
    return result;
}

std::string CheckInAction::ToString() const { return fmt::format("CheckInAction(id:{0}, r:{1})", guestId, placeId); }

}  // namespace Model::Director::Actions
