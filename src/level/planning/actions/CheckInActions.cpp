/*
 * Simulates the shared check-in work by playing Zev's waits and runs through the ContextPlayer and
 * writing the resulting place, hand and reward changes into its context. Callers first make sure
 * the place is available, then clean it if it is dirty, and finally check the guest in. Played
 * time moves the context clock, so the order of steps decides each recorded time. Fields such as
 * cleanRoomStart and valetStart are offsets from timeStart, while times stored in places and the
 * luggage rack are absolute.
 */
#include "level/planning/actions/CheckInActions.h"

#include "foundation/core/log/Errors.h"
#include "level/planning/actions/ActionUtils.h"
#include "level/planning/entities/special/LuggageRackState.h"
#include "level/planning/model/ActResult.h"
#include "level/planning/model/CleanStrategy.h"
#include "level/planning/model/Entity.h"
#include "level/planning/model/Hands.h"
#include "level/planning/model/HotelEntityInfo.h"
#include "level/planning/model/Place.h"
#include "level/planning/model/context/ContextPlayer.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/model/context/MutableContext.h"
#include "level/planning/model/guests/Guest.h"
#include "level/planning/model/guests/GuestTimer.h"
#include "level/planning/model/timings/Timings.h"
#include "level/planning/scenario/WaitForTime.h"
#include "level/planning/scenario/WaitForZevState.h"

namespace Model::Director::Actions {

using Scenario::GuestSpecialOrder;

namespace {

// Unwraps an optional piece of hotel data that a special order depends on; an empty one throws,
// for example "The hotel has no luggage rack".
template <typename T>
const T& Required(const std::optional<T>& value, const char* what) {
    if (!value) throw Core::Utils::InvalidOperationError(std::string("The hotel has no ") + what);
    return *value;
}

}  // namespace

void CheckInActions::RunTo(Platform::Vector3 to, ZevState state) {
    MutableContext& ctx = cp->ctx();
    // The run time is measured from Zev's current position, so the position may change only after
    // the run has been played.
    cp->Play(Tools::WaitForZevState(ctx.ZevRunTime(to), state));
    ctx.zevPos(to);
}

bool CheckInActions::CheckAndWaitForPlace(ActResult& result, int32_t placeId) {
    const PlacePtr place = cp->ctx().GetPlace(placeId);
    // An occupied place with a known check-out time is waited for and accepted at once. With
    // timeStart 200 and check-out at 230, Zev idles 30 ticks. Callers read the dirty flag
    // afterwards, since the place can change during the wait.
    if (place->isOccupied() && place->checkOutTime()) {
        const int32_t wait = *place->checkOutTime() - timeStart;
        cp->Play(Tools::WaitForTime(wait));
        result.zevIdleTime += wait;
        return true;
    }
    return place->isDirty() || place->isClean();
}

// The recycling branch takes no result because it adds no idle time; the common one may have to
// wait for cleaner items. A strategy outside both cases reaches the throw.
void CheckInActions::CleanPlaces(ActResult& result, int32_t placeId1, std::optional<int32_t> placeId2) {
    switch (cp->ctx().stat().cleanStrategy()) {
        case CleanStrategy::common: CleanPlacesCommon(result, placeId1, placeId2); return;
        case CleanStrategy::garbageRecycling: CleanPlacesGarbageRecycling(placeId1, placeId2); return;
    }
    throw Core::Utils::ArgumentOutOfRangeError("cleanStrategy");
}

// Compares run times from where Zev stands at the moment of the call, so the answer depends on
// what was played before it.
bool CheckInActions::Place1First(int32_t placeId1, int32_t placeId2) const {
    const MutableContext& ctx = cp->ctx();
    const int32_t a = ctx.ZevRunTime(ctx.stat().GetPlaceCleaningPos(placeId1));
    const int32_t b = ctx.ZevRunTime(ctx.stat().GetPlaceCleaningPos(placeId2));
    return b >= a;
}

void CheckInActions::CleanPlacesCommon(ActResult& result, int32_t placeId1, std::optional<int32_t> placeId2) {
    MutableContext& ctx = cp->ctx();
    ZevSteps steps = ActionUtils::GetZevStepsToMakeItem(ctx, ctx.stat().cleanerItemId());
    // With Zev already holding a cleaner item there is no step to repeat; he
    // fetches one more.
    if (placeId2) {
        if (!steps.empty()) {
            // Repeating the last step yields a second cleaner from the same station: steps A, B
            // become A, B, B.
            steps.push_back(steps.back());
        } else {
            const ItemId cleaner = ctx.stat().cleanerItemId();
            steps.emplace_back(ctx.stat().GetEntityByItemProduced(cleaner)->id(),
                               ConsumeOrProduceItem::MakeProduce(cleaner));
        }
    }
    // Building the chain also plays it, so the clock read for cleanRoomStart below already
    // includes fetching the cleaners.
    grabCleanerActions.emplace(*cp, steps, timeStart);
    result.zevIdleTime += grabCleanerActions->waitForItemsTime;
    cleanRoomStart = ctx.time() - timeStart;
    if (!placeId2) {
        RunAndCleanPlace(placeId1);
        return;
    }
    // Decided after the fetch, so the distances count from where the cleaner run ended.
    clean1First = Place1First(placeId1, *placeId2);
    RunAndCleanPlace(clean1First ? placeId1 : *placeId2);
    RunAndCleanPlace(clean1First ? *placeId2 : placeId1);
}

// No cleaner is fetched here, so the order is chosen from Zev's position at the call. Each place
// cleaned adds one bag to his hands, and the callers check for enough free hands beforehand.
void CheckInActions::CleanPlacesGarbageRecycling(int32_t placeId1, std::optional<int32_t> placeId2) {
    if (!placeId2) {
        RunAndTakeGarbageBag(placeId1);
        return;
    }
    clean1First = Place1First(placeId1, *placeId2);
    RunAndTakeGarbageBag(clean1First ? placeId1 : *placeId2);
    RunAndTakeGarbageBag(clean1First ? *placeId2 : placeId1);
}

// The place turns clean once the cleaning time has been played, and one cleaner item leaves Zev's
// hands. That is why cleaning two places needs two cleaners.
void CheckInActions::RunAndCleanPlace(int32_t placeId) {
    MutableContext& ctx = cp->ctx();
    RunTo(ctx.stat().GetPlaceCleaningPos(placeId), ZevState::run);
    cp->Play(Tools::WaitForZevState(ctx.stat().timings().cleanRoomTime(), ZevState::cleaning));
    ctx.UpdatePlace(placeId, [](const PlacePtr& place) { return place->WithClean(); });
    const ItemId cleaner = ctx.stat().cleanerItemId();
    ctx.UpdateHands([cleaner](const HandsPtr& hands) { return hands->WithDropOrUseItem(cleaner); });
}

// The place becomes clean on arrival with no cleaning time played. The bag is represented by the
// cleaner item id, the same id DropGarbageAction looks for in Zev's hands.
void CheckInActions::RunAndTakeGarbageBag(int32_t placeId) {
    MutableContext& ctx = cp->ctx();
    RunTo(ctx.stat().GetPlaceCleaningPos(placeId), ZevState::run);
    ctx.UpdatePlace(placeId, [](const PlacePtr& place) { return place->WithClean(); });
    const ItemId cleaner = ctx.stat().cleanerItemId();
    ctx.UpdateHands([cleaner](const HandsPtr& hands) { return hands->WithGrabItem(cleaner); });
}

void CheckInActions::RunToValetParking() {
    RunTo(cp->ctx().stat().entityInfo().valetParkingPositions.zevValetPos, ZevState::run);
}

void CheckInActions::DriveToGarage() {
    MutableContext& ctx = cp->ctx();
    const ValetParkingPositions& valet = ctx.stat().entityInfo().valetParkingPositions;
    // Both paths are read with back() below, which is undefined on an empty vector.
    if (valet.carSpawnPath.empty() || valet.carDriveInPath.empty()) {
        throw Core::Utils::InvalidOperationError("The hotel has no valet parking");
    }
    RunTo(valet.carSpawnPath.back(), ZevState::valetParking);
    cp->Play(Tools::WaitForZevState(ctx.stat().timings().valetParkingTime(), ZevState::valetParking));
    // Zev's position jumps to the end of the drive-in path without a played run, since the parking
    // time above covers the drive. The run to the exit is then measured from there.
    ctx.zevPos(valet.carDriveInPath.back());
    RunTo(valet.zevExitPos, ZevState::valetParking);
}

CheckInResult CheckInActions::CheckInGuest(int32_t placeId) {
    MutableContext& ctx = cp->ctx();
    const ContextStatic& cs = ctx.stat();
    const Timings& t = cs.timings();
    const GuestPtr guest = ctx.SpawnGuestSomewhere();
    const Platform::Vector3 placePos = cs.GetPlaceGuestPos(placeId);
    const int32_t walkToPlace = t.GuestWalkTime(cs.checkInPos(), placePos);
    std::optional<int32_t> luggageDropTime;
    int32_t checkInStart = ctx.time() - timeStart;
    // Default for a guest who walks straight from the reception to the place; the special orders
    // below replace it when the route is longer or starts later.
    int32_t occupiedTime = ctx.time() + walkToPlace;

    // A guest without a special order is treated like a taxi guest here: both reach the default
    // case and keep the direct walk.
    switch (guest->specialOrder().value_or(GuestSpecialOrder::taxi)) {
        case GuestSpecialOrder::luggage: {
            const EntityId rackId = Required(cs.entityInfo().luggageRackEntityId, "luggage rack");
            const Platform::Vector3 rackPos = cs.GetEntity(rackId)->pos();
            const int32_t toRack = t.GuestWalkTime(cs.checkInPos(), rackPos);
            luggageDropTime = ctx.time() + toRack;
            // The detour is reception to rack, drop, then rack to place. At time 100 with walks of
            // 6 and 5 and a drop of 2, the bag lands at 106 and the place is occupied at 113.
            occupiedTime = *luggageDropTime + t.dropLuggage() + t.GuestWalkTime(rackPos, placePos);
            const int32_t guestId = guest->id();
            const int32_t bagTime = *luggageDropTime;
            ctx.UpdateEntity(rackId, [guestId, bagTime](const EntityStatePtr& state) -> EntityStatePtr {
                return std::dynamic_pointer_cast<const Entities::LuggageRackState>(state)->AddBag(guestId, bagTime);
            });
            ctx.AddCoins(cs.GetCoinsForUpgrade(Required(cs.entityInfo().luggageUpgradeId, "luggage upgrade")));
            break;
        }
        case GuestSpecialOrder::souvenirCheckIn: {
            const Platform::Vector3 q =
                cs.GetQueuePos(Required(cs.entityInfo().souvenirQueueOrderType, "souvenir queue"));
            occupiedTime = ctx.time() + t.GuestWalkTime(cs.checkInPos(), q) + t.GuestWalkTime(q, placePos) +
                           t.souvenirSell();
            ctx.AddCoins(cs.GetCoinsForUpgrade(Required(cs.entityInfo().souvenirRackUpgradeId, "souvenir rack")));
            ctx.AddLike();
            break;
        }
        case GuestSpecialOrder::valetParking: {
            // Set once per helper, so when two valet guests are checked in together it keeps the
            // start of the first.
            if (!valetStart) valetStart = ctx.time() - timeStart;
            RunToValetParking();
            const int32_t toDesk = t.GuestWalkTime(cs.entityInfo().valetParkingPositions.guestValetPos, cs.checkInPos());
            // Taken before the car is parked, because the guest walks to the desk while Zev
            // drives. If Zev arrives 30 ticks into the action and that walk takes 5, checkInStart
            // is 35, however long parking lasts.
            checkInStart = ctx.time() - timeStart + toDesk;
            occupiedTime = ctx.time() + toDesk + walkToPlace;
            DriveToGarage();
            break;
        }
        default: break;
    }

    ctx.UpdatePlace(placeId, [&](const PlacePtr& place) {
        return place->WithCheckingInAndOccupied(guest, occupiedTime, luggageDropTime);
    });
    // An empty special order compares unequal to sleepCapsule, so ordinary guests count as a
    // colour match whenever room colours are enabled.
    const bool colorMatch = cs.roomColorsEnabled() && guest->specialOrder() != GuestSpecialOrder::sleepCapsule;
    // Check-in and check-out coins are credited together at this point, using the green timer
    // state.
    ctx.AddCoins(cs.GetCheckInPlusCheckOutCoins(placeId, GuestTimerState::green, colorMatch));
    ctx.AddLike();
    ctx.AddSmile();
    return CheckInResult{guest->id(), guest->specialOrder(), checkInStart};
}

}  // namespace Model::Director::Actions
