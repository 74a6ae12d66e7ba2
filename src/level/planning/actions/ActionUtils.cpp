/*
 * Answers planning questions from a context it only reads; the random generator is the one
 * argument that changes. Chains of steps for Zev are built backwards from the wanted item, and two
 * such chains can be merged so that shared stations are visited together. Questions about guests,
 * luggage and rooms are answered from the context's current places and entity states. Spawn ticks
 * are counted back from the check-in by the time the guest needs to get there.
 */
#include "level/planning/actions/ActionUtils.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "foundation/core/Random.h"
#include "level/planning/entities/ItemRecipe.h"
#include "level/planning/entities/special/LuggageRackState.h"
#include "level/planning/model/Entity.h"
#include "level/planning/model/EntityState.h"
#include "level/planning/model/Hands.h"
#include "level/planning/model/HotelEntityInfo.h"
#include "level/planning/model/Place.h"
#include "level/planning/model/context/Context.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/model/guests/Guest.h"
#include "level/planning/model/timings/Timings.h"

namespace Model::Director::Actions {

using Scenario::GuestSpecialOrder;

// For an item A that a station makes from B, the loop notes the take of A, the putting in of B and
// the take of B; reversed, Zev fetches B, puts it in and takes A.
ZevSteps ActionUtils::GetZevStepsToMakeItem(const Context& ctx, ItemId itemId) {
    ZevSteps reversed;
    std::optional<ItemId> wanted = itemId;
    // The chain stops at the first item Zev already holds, so with B in hand only putting it in
    // and taking A remain.
    while (wanted && !ctx.hands()->Has(*wanted)) {
        const EntityPtr& entity = ctx.stat().GetEntityByItemProduced(*wanted);
        reversed.emplace_back(entity->id(), ConsumeOrProduceItem::MakeProduce(*wanted));
        const Entities::ItemRecipe recipe = entity->SourceItemFor(*wanted);
        if (recipe.consumerEntityId) {
            // An item that is ready or being made needs nothing more put in, so the take noted
            // above is enough.
            if (ctx.GetEntityState(*recipe.consumerEntityId)->HasReadyOrInProductionItem(ctx, *wanted)) break;
            // A consumer with no required item would take nothing in.
            if (!recipe.requiredItemId) break;
            reversed.emplace_back(*recipe.consumerEntityId, ConsumeOrProduceItem::MakeConsume(*recipe.requiredItemId));
        }
        // Without a consumer the required item is still followed up, just with no step for putting
        // it in.
        wanted = recipe.requiredItemId;
    }
    return ZevSteps(reversed.rbegin(), reversed.rend());
}

ZevSteps ActionUtils::MergeZevSteps(const Context& ctx, const ZevSteps& steps1, const ZevSteps& steps2) {
    constexpr float unreachable = std::numeric_limits<float>::max();
    const Timings& timings = ctx.stat().timings();
    const auto occursFrom = [](const ZevSteps& steps, std::size_t from, EntityId entityId) {
        // The start is capped at the list's size because callers pass j + 1, which lies beyond the
        // end once the other chain is used up.
        return std::any_of(steps.begin() + static_cast<std::ptrdiff_t>(std::min(from, steps.size())), steps.end(),
                           [entityId](const ZevStep& step) { return step.first == entityId; });
    };
    Platform::Vector3 p = ctx.zevPos();
    std::size_t i1 = 0;
    std::size_t i2 = 0;
    ZevSteps result;
    result.reserve(steps1.size() + steps2.size());
    for (;;) {
        // Both chains are at the same station, so both steps are done in one stop, the first
        // chain's before the second's.
        if (i1 < steps1.size() && i2 < steps2.size() && steps1[i1].first == steps2[i2].first) {
            p = ctx.stat().GetEntity(steps1[i1].first)->pos();
            result.push_back(steps1[i1++]);
            result.push_back(steps2[i2++]);
            continue;
        }
        if (i1 >= steps1.size() && i2 >= steps2.size()) return result;
        const auto estimate = [&](const ZevSteps& steps, std::size_t i, const ZevSteps& other, std::size_t j) {
            // A step whose station comes up later in the other chain is held back until both can
            // be done together. With station 5 next in one chain and 3, then 5 in the other, 3
            // goes first and the two steps at 5 then pair up.
            if (i >= steps.size() || occursFrom(other, j + 1, steps[i].first)) return unreachable;
            return static_cast<float>(timings.ZevRunTime(p, ctx.stat().GetEntity(steps[i].first)->pos()));
        };
        // When each chain waits for the other, both estimates are equal and the second chain moves
        // on, which breaks the deadlock: 3, 5 merged with 5, 3 gives 5, 3, 3, 5.
        if (estimate(steps1, i1, steps2, i2) < estimate(steps2, i2, steps1, i1)) {
            result.push_back(steps1[i1++]);
        } else if (i2 < steps2.size()) {
            result.push_back(steps2[i2++]);
        } else {
            // Both estimates unreachable with the second list used up.
            result.push_back(steps1[i1++]);
        }
    }
}

std::optional<int32_t> ActionUtils::GuestNextOrderTime(const Context& ctx, int32_t placeId, bool isLuggage) {
    // Luggage depends on the rack alone, so placeId is not used for it.
    if (isLuggage) return GetLuggageRackState(ctx)->GetNextBagSpawnTime();
    const std::optional<int32_t> earliest = ctx.GetPlace(placeId)->newOrderEarliestTime();
    if (!earliest) return std::nullopt;
    return std::max(*earliest, ctx.time());
}

std::shared_ptr<const Entities::LuggageRackState> ActionUtils::GetLuggageRackState(const Context& ctx) {
    const std::optional<EntityId>& rackId = ctx.stat().entityInfo().luggageRackEntityId;
    if (!rackId) throw Core::Utils::InvalidOperationError("Nullable object must have a value.");
    return ctx.GetEntityState<Entities::LuggageRackState>(*rackId);
}

namespace {

// A place without a guest gives 0, which the rack is then asked about like any guest id.
int32_t GuestIdAt(const Context& ctx, int32_t placeId) {
    const GuestPtr& guest = ctx.GetPlace(placeId)->guest();
    return guest ? guest->id() : 0;
}

}  // namespace

bool ActionUtils::IsNextBagForGuest(const Context& ctx, int32_t placeId) {
    return GetLuggageRackState(ctx)->IsNextBagForGuest(GuestIdAt(ctx, placeId));
}

bool ActionUtils::IsNextBagsFor2Guests(const Context& ctx, int32_t placeId1, int32_t placeId2) {
    return GetLuggageRackState(ctx)->IsNextBagsFor2Guest(GuestIdAt(ctx, placeId1), GuestIdAt(ctx, placeId2));
}

// A colour counts as busy until a free room of it is found, so a colour that no room has is listed
// too.
std::vector<int32_t> ActionUtils::GetBusyRoomColors(const Context& ctx) {
    const ContextStatic& cs = ctx.stat();
    std::vector<int32_t> busy;
    for (int32_t color = 0; color < cs.roomColorNum(); ++color) {
        bool allOccupied = true;
        for (int32_t roomId : cs.roomIds()) {
            if (cs.GetRoomColor(roomId) == color && !ctx.GetPlace(roomId)->isOccupied()) {
                allOccupied = false;
                break;
            }
        }
        if (allOccupied) busy.push_back(color);
    }
    return busy;
}

// A frozen guest goes by way of the fireplace, and the thawing and the pause after it count as
// travel time. A valet guest drives the spawn path and walks on from its last point, which is why
// an empty path is refused first. Other guests walk straight to the reception.
int32_t ActionUtils::GetWalkToCheckInTime(const ContextStatic& cs, std::optional<GuestSpecialOrder> specialOrder) {
    const Timings& t = cs.timings();
    if (specialOrder == GuestSpecialOrder::frozen) {
        const Platform::Vector3 fireplace = cs.GetQueuePos(QueueOrderType::bcFireplace);
        return t.GuestWalkTime(cs.guestSpawnPos(), fireplace) + t.GuestWalkTime(fireplace, cs.checkInPos()) +
               t.thawing() + t.avgPauseAfterThawing();
    }
    if (specialOrder == GuestSpecialOrder::valetParking) {
        const ValetParkingPositions& valet = cs.entityInfo().valetParkingPositions;
        if (valet.carSpawnPath.empty()) throw Core::Utils::InvalidOperationError("The hotel has no valet parking");
        return t.GuestDriveTime(valet.carSpawnPath) + t.GuestWalkTime(valet.carSpawnPath.back(), valet.guestValetPos) +
               t.GuestWalkTime(valet.guestValetPos, cs.checkInPos());
    }
    return t.GuestWalkTime(cs.guestSpawnPos(), cs.checkInPos());
}

// Difficulty 5 with value 25 gives 12.5 and so 12, while value 27 gives 13.5 and so 14.
int32_t ActionUtils::DifficultyShare(int32_t difficulty, int32_t value) {
    const float share = static_cast<float>(difficulty) / 10.0f * static_cast<float>(value);
    // The default rounding mode sends halves to the even neighbour.
    return static_cast<int32_t>(std::nearbyint(share));
}

int32_t ActionUtils::GetSpawnTimeUsingDifficulty(Core::Utils::Random& random, const ContextStatic& cs,
                                                 int32_t actionTime, int32_t checkInMinTime, bool initialGuest,
                                                 std::optional<GuestSpecialOrder> specialOrder) {
    const int32_t walk = GetWalkToCheckInTime(cs, specialOrder);
    const int32_t latest = std::max(checkInMinTime, actionTime) - walk;
    if (initialGuest || cs.difficulty() < 1) return latest;
    const int32_t e = DifficultyShare(cs.difficulty(), cs.timings().reception().green);
    // The first bound keeps the guest from reaching the reception before checkInMinTime. With a
    // walk of 30, actionTime 100, checkInMinTime 80 and a share of 15, latest is 70 and earliest
    // is the larger of 50 and 56.
    const int32_t earliest = std::max(checkInMinTime - walk, latest - e + 1);
    // This draw favours the earliest tick, and a second draw follows only when it fails. Changing
    // the number or order of draws changes what later users of the same generator get.
    if (random.Next(100) < 50) return earliest;
    return random.Next(earliest, latest + 1);
}

}  // namespace Model::Director::Actions
