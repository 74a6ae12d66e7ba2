/*
 * Plans and plays a paired order: it waits until both guests can order, merges the steps for both
 * items into one run, then delivers to each guest through a OneOrderSubAction. Checks that need
 * the context as it stands after the wait come between the wait and the run. Failures are returned
 * as strings, and an early one leaves later fields as the previous execution set them.
 */
#include "level/planning/actions/DoubleOrderAction.h"

#include <algorithm>
#include <limits>
#include <map>

#include <fmt/format.h>

#include "foundation/core/Either.h"
#include "level/planning/actions/ActionUtils.h"
#include "level/planning/entities/factory/FactoryEntity.h"
#include "level/planning/entities/transform/ConveyorEntity.h"
#include "level/planning/entities/transform/ConveyorOutputEntity.h"
#include "level/planning/entities/transform/ConveyorState.h"
#include "level/planning/model/ActResult.h"
#include "level/planning/model/CleanStrategy.h"
#include "level/planning/model/Hands.h"
#include "level/planning/model/Place.h"
#include "level/planning/model/context/ContextPlayer.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/model/context/MutableContext.h"
#include "level/planning/scenario/WaitForTime.h"

namespace Model::Director::Actions {

namespace {

// Counts how often the chain visits each station, wherever the visits fall: A, B, A gives A 2 and
// B 1.
std::map<EntityId, int32_t> StepsPerStation(const ZevSteps& chain) {
    std::map<EntityId, int32_t> counts;
    for (const ZevStep& step : chain) ++counts[step.first];
    return counts;
}

}  // namespace

bool DoubleOrderAction::IsConveyorFriendlyChain(const Context& ctx, const ZevSteps& chain) const {
    for (const auto& [entityId, count] : StepsPerStation(chain)) {
        // One use of a station cannot clash with itself, so only stations used at least twice are
        // examined.
        if (count < 2) continue;
        const auto* output = dynamic_cast<const Entities::ConveyorOutputEntity*>(ctx.stat().GetEntity(entityId).get());
        // Stations that are not conveyor outputs, or whose conveyor is not in this level, put no
        // limit on the chain.
        if (!output || !ctx.stat().HasEntity(output->conveyorEntityId())) continue;
        const auto* conveyor =
            dynamic_cast<const Entities::ConveyorEntity*>(ctx.stat().GetEntity(output->conveyorEntityId()).get());
        if (!conveyor) continue;
        if (conveyor->slots() < 2) return false;
        // Readiness is read from the current state, so the answer holds for the moment of the call
        // and not for Zev's later arrival.
        const auto state = ctx.GetEntityState<Entities::ConveyorState>(output->conveyorEntityId());
        if (!state->HasReadyItems(itemId1, itemId2)) return false;
    }
    return true;
}

bool DoubleOrderAction::IsFactoryFriendlyChain(const Context& ctx, const ZevSteps& chain) {
    for (const auto& [entityId, count] : StepsPerStation(chain)) {
        if (count < 2) continue;
        const auto* factory = dynamic_cast<const Entities::FactoryEntity*>(ctx.stat().GetEntity(entityId).get());
        if (factory && factory->slots() < 2) return false;
    }
    return true;
}

Core::Utils::Either<std::string, ActResult> DoubleOrderAction::Execute(ContextPlayer& cp) {
    MutableContext& ctx = cp.ctx();
    const int32_t start = ctx.time();
    ActResult result;
    const bool luggage1 = ItemIdExtension::IsGuestBag(itemId1);
    const bool luggage2 = ItemIdExtension::IsGuestBag(itemId2);
    // Under recycling, garbage bags stay in Zev's hands after cleaning, so room for both items has
    // to be confirmed first.
    if (ctx.stat().cleanStrategy() == CleanStrategy::garbageRecycling && !ctx.hands()->HasEmptyHands(2)) {
        return std::string("Zev hasn't empty hands");
    }
    // Guest bags come in a set order, so a pair of bags is checked together and a lone bag by
    // itself. Orders without luggage pass.
    const bool bagsInTurn = luggage1 && luggage2 ? ActionUtils::IsNextBagsFor2Guests(ctx, placeId1, placeId2)
                            : luggage1           ? ActionUtils::IsNextBagForGuest(ctx, placeId1)
                            : luggage2           ? ActionUtils::IsNextBagForGuest(ctx, placeId2)
                                                 : true;
    if (!bagsInTurn) return std::string("Next bag is for another guest(s)");

    const std::optional<int32_t> t1 = ActionUtils::GuestNextOrderTime(ctx, placeId1, luggage1);
    const std::optional<int32_t> t2 = ActionUtils::GuestNextOrderTime(ctx, placeId2, luggage2);
    if (!t1 || !t2) return std::string("Guest cannot order");
    // Both guests must be ready, so the later time counts: from start 50 with times 60 and 55, Zev
    // idles 10 ticks until 60.
    const int32_t t = std::max(*t1, *t2);
    if (t != start) cp.PlayZevIdle(Tools::WaitForTime(t - start), result);

    const ZevSteps chain = ActionUtils::MergeZevSteps(ctx, ActionUtils::GetZevStepsToMakeItem(ctx, itemId1),
                                                      ActionUtils::GetZevStepsToMakeItem(ctx, itemId2));
    // The same message is returned when the conveyor has enough slots but does not hold both items
    // ready.
    if (!IsConveyorFriendlyChain(ctx, chain)) return std::string("Conveyor must have >= 2 slots");
    if (!IsFactoryFriendlyChain(ctx, chain)) return std::string("Factory must have >= 2 slots");

    // Constructing the chain plays it. Its waiting time is added to the result before the failure
    // check, and a failed run ends the action before any delivery.
    makeItemActions.emplace(cp, chain, start);
    result.zevIdleTime += makeItemActions->waitForItemsTime;
    if (makeItemActions->failed()) return *makeItemActions->failReason;

    guestOrderStart = makeItemActions->waitForItemsTime;
    deliveryStart = ctx.time() - start;
    // Measured from where the item run left Zev; on equal times guest 1 is served first.
    const int32_t r1 = ctx.ZevRunToDeliveryPosAndTime(placeId1).second;
    const int32_t r2 = ctx.ZevRunToDeliveryPosAndTime(placeId2).second;
    deliver1First = r2 >= r1;

    // A place without a cooldown gets the largest value, so it ranks behind one that has a
    // cooldown.
    constexpr int32_t noCooldown = std::numeric_limits<int32_t>::max();
    const int32_t c1 = ctx.GetPlace(placeId1)->cooldownBeforeNewOrder().value_or(noCooldown);
    const int32_t c2 = ctx.GetPlace(placeId2)->cooldownBeforeNewOrder().value_or(noCooldown);
    // The guest with the shorter cooldown orders at once and the other gets the delay. With
    // cooldowns 20 and none and a delay of 5, guest 1 gets 0 and guest 2 gets 5. On a tie, or with
    // no cooldown on either side, guest 1 is delayed. Delivery order plays no part in this.
    const int32_t delay1 = c1 < c2 ? 0 : delay;
    const int32_t delay2 = c1 < c2 ? delay : 0;

    // Fresh sub-actions keep state from an earlier execution out of this one.
    subOrder1 = OneOrderSubAction();
    subOrder2 = OneOrderSubAction();
    // Order matters, since the second delivery starts at the time and position the first one
    // leaves behind. Each item keeps its own place and delay either way.
    if (deliver1First) {
        subOrder1.Execute(cp, result, itemId1, placeId1, delay1);
        subOrder2.Execute(cp, result, itemId2, placeId2, delay2);
    } else {
        subOrder2.Execute(cp, result, itemId2, placeId2, delay2);
        subOrder1.Execute(cp, result, itemId1, placeId1, delay1);
    }
    return result;
}

std::string DoubleOrderAction::ToString() const {
    return fmt::format("DoubleOrderAction(i1:{0}, p1:{1}, i2:{2}, p2:{3}, d:{4})", Model::Director::ToString(itemId1),
                       placeId1, Model::Director::ToString(itemId2), placeId2, delay);
}

}  // namespace Model::Director::Actions
