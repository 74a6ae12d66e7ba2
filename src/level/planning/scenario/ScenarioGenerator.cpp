/*
 * Builds a scenario by simulating a level: it fills a queue of guests, places the side and start
 * guests, then keeps choosing and executing actions until no guest has anything left to order.
 * Each choice tries a spawn first, then a delivery, then a check-in into any fitting place, and
 * last a wait. Deliveries and those late check-ins are estimated on the state, and the least idle
 * time wins. All draws come from one seeded source, so their order is part of the result. Extra
 * guests for a second chance reuse that source after Generate has run.
 */
#include "level/planning/scenario/ScenarioGenerator.h"

#include <algorithm>
#include <limits>
#include <map>

#include <fmt/format.h>

#include "foundation/core/IntRange.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Requirements.h"
#include "level/planning/actions/CheckInAction.h"
#include "level/planning/actions/DoubleCheckInAction.h"
#include "level/planning/actions/DoubleOrderAction.h"
#include "level/planning/actions/DropGarbageAction.h"
#include "level/planning/actions/GuestUnwantedOrderBgAct.h"
#include "level/planning/actions/OrderAction.h"
#include "level/planning/actions/RefillAction.h"
#include "level/planning/actions/SideGuestSpawnAction.h"
#include "level/planning/actions/WaitAction.h"
#include "level/planning/entities/transform/ConveyorState.h"
#include "level/planning/model/Act.h"
#include "level/planning/model/CleanStrategy.h"
#include "level/planning/model/Hands.h"
#include "level/planning/model/HotelEntityInfo.h"
#include "level/planning/model/Place.h"
#include "level/planning/model/context/ContextImpl.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/model/guests/GuestImpl.h"
#include "level/planning/model/guests/Order.h"
#include "level/planning/model/special/SpecialOrderProvider.h"
#include "level/planning/model/timings/Timings.h"
#include "level/planning/scenario/Scenario.h"

namespace Model::Director::Scenario {

using namespace Model::Director::Actions;
using Core::Utils::InvalidOperationError;

namespace {

// Bounds the loop in GenerateActions, so a level that can't be finished ends in an error and not
// in an endless run.
constexpr int32_t actionLimit = 10'000;

bool HasUnwantedOrder(const Place& place) {
    const OrderPtr& order = place.order();
    return order && order->unwanted();
}

}  // namespace

ScenarioGenerator::ScenarioGenerator(std::shared_ptr<const ContextStatic> cs, GuestSpawnPlan guestSpawnPlan)
    : log(Core::Utils::Log::create<ScenarioGenerator>()),
      cs(Core::Utils::Requirements::RequireNotNull(std::move(cs), "cs is null")),
      guestSpawnPlanner(guestSpawnPlan) {}

void ScenarioGenerator::Log(const std::string& message) const { context().log(message); }

// Starts a new random source for each run, so draws of an earlier run have no influence. The
// source stays in a member because CreateSecondChanceGuestPlans goes on drawing from it. Init
// comes before the first Log, which writes through the context that Init sets up.
std::shared_ptr<Scenario> ScenarioGenerator::Generate(int32_t randomSeed, const MutableContext* overrideCtx) {
    random = std::make_unique<Core::Utils::Random>(randomSeed);
    Init(overrideCtx);
    Log(fmt::format("Generating scenario for randomSeed: {0}, difficulty: {1}", randomSeed, cs->difficulty()));
    PlaceSideGuests();
    PlaceStartGuests();
    GenerateActions();
    // Ticks are moved so that the first guest spawns at the override's current time, or at 0 for a
    // fresh level.
    return state_->CreateScenario(overrideCtx ? overrideCtx->time() : 0);
}

void ScenarioGenerator::Init(const MutableContext* overrideCtx) {
    // With an override the run works on a deep clone, otherwise on a new context made from the
    // static data.
    MutableContextPtr ctx = overrideCtx ? overrideCtx->CloneDeep(true) : std::make_shared<ContextImpl>(cs);
    state_ = std::make_unique<ScenarioState>(std::move(ctx), *random);
    ordersGenerator = std::make_unique<ScenarioOrdersGenerator>(*cs, *state_, *random);
    // Filling the queue draws random numbers, so moving it below the next two draws would change
    // the scenario a seed gives.
    context().InitGuestsToSpawn(GuestsToSpawn());
    // The upper bound of Next is exclusive, hence the + 1: a range of 1 to 3 can yield 1, 2 or 3.
    unwantedOrdersToMake = random->Next(cs->unwantedOrders().min, cs->unwantedOrders().max + 1);
    // A maximum below 1 gives 0 without a draw.
    specialNum = cs->specialNumber().max < 1
                     ? 0
                     : random->Next(cs->specialNumber().min, cs->specialNumber().max + 1);
}

InitialGuestLists<GuestPtr> ScenarioGenerator::GuestsToSpawn() {
    const std::map<int32_t, GuestSpecialOrder> specials =
        cs->guestSpecialOrders().PrepareSpecialOrders(*random, cs->maxGuests(), false, guestSpawnPlanner.plan.startGuests);
    InitialGuestLists<std::vector<ItemId>> lists = ordersGenerator->PrepareGuestOrderTypes(specials);
    InitialGuestLists<GuestPtr> guests;
    int32_t id = 1;
    for (auto& items : lists.sideGuests) {
        guests.sideGuests.push_back(std::make_shared<const GuestImpl>(id++, std::move(items), GuestSpecialOrder::sideGuest));
    }
    for (int32_t k = 0; k < cs->maxGuests(); ++k) {
        const auto special = specials.find(k);
        guests.guests.push_back(std::make_shared<const GuestImpl>(
            id++, std::move(lists.guests[static_cast<std::size_t>(k)]),
            special == specials.end() ? std::nullopt : std::optional<GuestSpecialOrder>(special->second)));
    }
    return guests;
}

// Side guests take the places that aren't rooms, in the context's order, one each. With three
// guests and two such places the first two are placed and the third raises the error for #2.
void ScenarioGenerator::PlaceSideGuests() {
    if (cs->sideGuests() == 0) return;
    std::vector<int32_t> candidates;
    for (const PlacePtr& place : context().places()) {
        if (!cs->IsRoom(place->id())) candidates.push_back(place->id());
    }
    for (int32_t i = 0; i < cs->sideGuests(); ++i) {
        if (static_cast<std::size_t>(i) >= candidates.size()) {
            throw Core::Utils::GameError(fmt::format("No place to spawn special guest #{0}", i));
        }
        state_->ExecuteAction(std::make_shared<SideGuestSpawnAction>(candidates[static_cast<std::size_t>(i)]));
    }
}

// Checks in the plan's start guests before any action is chosen. It ends early, without an error,
// when the queue is empty or no place fits the guest at its head.
void ScenarioGenerator::PlaceStartGuests() {
    const Timings& timings = cs->timings();
    for (int32_t i = 0; i < guestSpawnPlanner.plan.startGuests && !context().guestsToSpawn().empty(); ++i) {
        auto places = guestSpawnPlanner.GetPlacesToSpawn(context(), *random, false, 0);
        if (!places.MoveNext()) break;
        state_->ExecuteAction(std::make_shared<CheckInAction>(places.Current(), true));
        // The pause, with both limits included, follows every start guest, the last one too, so
        // the first chosen action begins after it.
        state_->ExecuteTicks(random->Next(timings.guestSpawnCooldownMin(), timings.guestSpawnCooldownMax() + 1));
    }
}

void ScenarioGenerator::GenerateActions() {
    // A negative difficulty is turned into the longest pause between actions: -3 allows waits of 0
    // to 3 ticks, while 0 and above add none and draw nothing.
    const int32_t easyWait = cs->difficulty() < 0 ? -cs->difficulty() : 0;
    // The goal may already be met after the start guests, and choosing an action would then fail
    // for lack of candidates.
    if (IsScenarioEndReached()) return;
    for (int32_t i = 0; i < actionLimit; ++i) {
        const ActPtr act = GenerateNextRandomAction();
        std::vector<BackgroundActPtr> bgActions;
        // Must come before the execution, as the background act it may add runs together with this
        // action.
        MaybeAddUnwantedAction(*act, bgActions);
        state_->ExecuteAction(act, &bgActions);
        // Tested before the easy wait, so no pause is added after the last action.
        if (IsScenarioEndReached()) return;
        if (easyWait > 0) {
            const int32_t wait = random->Next(easyWait + 1);
            log->info(fmt::format("Easy difficulty wait: {0}", wait));
            state_->ExecuteTicks(wait);
        }
    }
    throw InvalidOperationError("Something went wrong. ActionLimit reached, but goal isn't reached.");
}

// The end needs an empty queue, no open order on any place and no guest with a further order.
// Guests may still occupy places at that point.
bool ScenarioGenerator::IsScenarioEndReached() const {
    if (!context().guestsToSpawn().empty()) return false;
    return std::all_of(context().places().begin(), context().places().end(), [](const PlacePtr& place) {
        if (place->order()) return false;
        const GuestPtr& guest = place->guest();
        return !guest || !guest->nextOrderItemId();
    });
}

// Returns an action or throws, never null. The steps are tried in a fixed order, and each runs
// when those before it gave nothing.
ActPtr ScenarioGenerator::GenerateNextRandomAction() {
    if (ActPtr spawn = MaybeNextSpawnAction()) return spawn;
    ActPtr act = ChooseNextDeliveryAction();
    // This fallback also offers places that MaybeNextSpawnAction leaves out, since
    // GetCheckInActions accepts them in any state.
    if (!act && !context().guestsToSpawn().empty()) act = ChooseNextActionFromList(GetCheckInActions(), nullptr);
    if (!act) {
        const auto& places = context().places();
        const bool unwantedOpen = std::any_of(places.begin(), places.end(), [this](const PlacePtr& place) {
            return cs->IsRoom(place->id()) && HasUnwantedOrder(*place);
        });
        // An open unwanted order in a room is the one reason to wait here; otherwise the state is
        // logged before the error, to show where the run got stuck.
        if (!unwantedOpen) {
            Log(context().GetStateString());
            throw InvalidOperationError("Cannot select next random action");
        }
        act = MakeWaitForUnwantedActionEnds();
    }
    if (context().logging()) Log(fmt::format("Selected {0}", act->ToString()));
    return act;
}

// Spawns one or two guests, or returns null when the planner allows none or no place fits the
// first. Two are asked for when double actions are enabled, and a pair then also needs a
// successful draw.
ActPtr ScenarioGenerator::MaybeNextSpawnAction() {
    const int32_t probability = cs->doubleActionProbability();
    const int32_t n = guestSpawnPlanner.CanSpawnSomeGuestsNow(context(), *random, probability != 0 ? 2 : 1);
    if (n == 0) return nullptr;
    int32_t count = 1;
    if (n >= 2 && random->Next(100) < probability) count = 2;
    auto firstPlaces = guestSpawnPlanner.GetPlacesToSpawn(context(), *random, false, 0);
    if (!firstPlaces.MoveNext()) return nullptr;
    const int32_t first = firstPlaces.Current();
    if (count == 2) {
        // Position 1 is the second guest in the queue, who may need another type of place than the
        // first. Its sequence is drawn independently and can contain the first guest's place,
        // which is skipped; if nothing else is left, a single check-in follows.
        auto secondPlaces = guestSpawnPlanner.GetPlacesToSpawn(context(), *random, false, 1);
        while (secondPlaces.MoveNext()) {
            if (secondPlaces.Current() != first) {
                return std::make_shared<DoubleCheckInAction>(first, secondPlaces.Current());
            }
        }
    }
    return std::make_shared<CheckInAction>(first, false);
}

// Without a single candidate no double is considered, and null sends the caller on to check-ins.
ActPtr ScenarioGenerator::ChooseNextDeliveryAction() {
    const std::vector<ActPtr> singles = GetPotentialActions();
    if (singles.empty()) return nullptr;
    if (cs->doubleActionProbability() != 0) {
        const std::vector<ActPtr> doubles = GetPotentialDoubleActions();
        if (!doubles.empty()) {
            const bool useDouble = random->Next(100) < cs->doubleActionProbability();
            if (context().logging()) {
                Log(fmt::format("Potential actions: {0}, doubleActions: {1}, useDoubleAction: {2}", singles.size(),
                                doubles.size(), useDouble ? "True" : "False"));
            }
            // Singles back up the doubles in case none of those can be carried out. When the draw
            // goes against doubles, they aren't tried at all.
            return useDouble ? ChooseNextActionFromList(doubles, &singles) : ChooseNextActionFromList(singles, nullptr);
        }
    }
    return ChooseNextActionFromList(singles, nullptr);
}

// Collects candidates without checking that they can succeed; the estimation in
// ChooseNextActionFromList drops those that can't. No random number is drawn here.
std::vector<ActPtr> ScenarioGenerator::GetPotentialActions() const {
    std::vector<ActPtr> actions;
    const MutableContext& ctx = context();
    for (int32_t placeId : cs->orderablePlaceIds()) {
        const PlacePtr place = ctx.GetPlace(placeId);
        if (!place->hasGuest()) continue;
        if (const std::optional<ItemId> item = place->guest()->nextOrderItemId()) {
            actions.push_back(std::make_shared<OrderAction>(*item, placeId));
        }
    }
    if (cs->cleanStrategy() == CleanStrategy::garbageRecycling && ctx.hands()->Has(cs->cleanerItemId())) {
        actions.push_back(std::make_shared<DropGarbageAction>());
    }
    const HotelEntityInfo& info = cs->entityInfo();
    // A refill is offered when the level has the conveyor, a hand is empty and the conveyor has
    // room at both input and output. Each consumable item becomes a candidate of its own.
    if (info.conveyorEntityId && cs->HasEntity(*info.conveyorEntityId) && ctx.hands()->HasEmptyHand()) {
        const auto conveyor = ctx.GetEntityState<Entities::ConveyorState>(*info.conveyorEntityId);
        if (conveyor->freeInputSize() > 0 && conveyor->freeOutputSize() > 0) {
            for (ItemId item : info.conveyorConsumeItems) {
                actions.push_back(std::make_shared<RefillAction>(*info.conveyorEntityId, item));
            }
        }
    }
    return actions;
}

std::vector<ActPtr> ScenarioGenerator::GetPotentialDoubleActions() {
    std::vector<ActPtr> actions;
    if (cs->doubleActionProbability() == 0) return actions;
    std::vector<std::pair<int32_t, ItemId>> pairs;
    for (int32_t placeId : cs->orderablePlaceIds()) {
        const PlacePtr place = context().GetPlace(placeId);
        // Stricter than the single orders: the guest must also be able to order at this moment.
        if (!place->hasGuest() || !place->canGuestOrderNow()) continue;
        if (const std::optional<ItemId> item = place->guest()->nextOrderItemId()) pairs.emplace_back(placeId, *item);
    }
    if (pairs.size() < 2) return actions;
    // One delay is drawn for the whole batch, so the pairs differ in guests and not in timing.
    // With fewer than two guests the draw is skipped.
    const int32_t delay = random->Next(cs->timings().maxDelayInsideDoubleOrder() + 1);
    // Each unordered pair appears once: three guests give 0-1, 0-2 and 1-2. Writing i + 1 < size
    // avoids subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < pairs.size(); ++i) {
        for (std::size_t j = i + 1; j < pairs.size(); ++j) {
            actions.push_back(std::make_shared<DoubleOrderAction>(pairs[i].second, pairs[i].first, pairs[j].second,
                                                                  pairs[j].first, delay));
        }
    }
    return actions;
}

// Takes the whole sequence, so a number is drawn for every fitting place, whichever check-in is
// chosen later.
std::vector<ActPtr> ScenarioGenerator::GetCheckInActions() {
    std::vector<ActPtr> actions;
    auto places = guestSpawnPlanner.GetPlacesToSpawn(context(), *random, true, 0);
    while (places.MoveNext()) actions.push_back(std::make_shared<CheckInAction>(places.Current(), false));
    return actions;
}

// Estimates each candidate and returns one with the least idle time, drawing among equals: idle
// times 4, 2 and 2 leave the second and third to chance. The chosen act is returned, not executed
// here, and null means that no candidate was possible.
ActPtr ScenarioGenerator::ChooseNextActionFromList(const std::vector<ActPtr>& actions,
                                                   const std::vector<ActPtr>* backup) {
    std::vector<std::pair<ActResult, ActPtr>> possible;
    int32_t lowest = std::numeric_limits<int32_t>::max();
    const auto estimate = [&](const std::vector<ActPtr>& candidates) {
        for (const ActPtr& candidate : candidates) {
            const ScenarioState::ActOutcome outcome = state_->ExecuteActionForEstimation(*candidate);
            // A left outcome carries no result to compare, so the candidate is dropped.
            if (outcome.IsLeft()) continue;
            possible.emplace_back(outcome.right, candidate);
            lowest = std::min(lowest, outcome.right.zevIdleTime);
        }
    };
    estimate(actions);
    // The backup list counts only if the first gave no possible action at all; otherwise a backup
    // with less idle time isn't even looked at.
    if (possible.empty() && backup) estimate(*backup);

    const auto pairText = [](const std::pair<ActResult, ActPtr>& pair) {
        return fmt::format("({0}, {1})", pair.first.ToString(), pair.second->ToString());
    };
    const bool logging = context().logging();
    if (logging) {
        std::string text = "Possible actions ";
        for (std::size_t i = 0; i < possible.size(); ++i) {
            if (i > 0) text += ", ";
            text += pairText(possible[i]);
        }
        Log(text);
    }

    // The starting value is still there, so nothing was possible, and the draw below would have no
    // list to pick from.
    if (lowest == std::numeric_limits<int32_t>::max()) return nullptr;
    // Points into possible, which must not grow from here on, as a reallocation would invalidate
    // the pointers.
    std::vector<const std::pair<ActResult, ActPtr>*> best;
    for (const auto& pair : possible) {
        if (pair.first.zevIdleTime == lowest) best.push_back(&pair);
    }
    const auto* chosen = best[static_cast<std::size_t>(random->Next(static_cast<int32_t>(best.size())))];
    if (logging) Log(fmt::format("Selected {0}", pairText(*chosen)));
    return chosen->second;
}

// Schedules at most one unwanted order beside the given act. Nothing is added when the quota is
// used up, when a room still has an unwanted order open, or when no guest qualifies.
void ScenarioGenerator::MaybeAddUnwantedAction(const Act& act, std::vector<BackgroundActPtr>& bgActions) {
    if (unwantedOrdersToMake < 1) return;
    const MutableContext& ctx = context();
    for (const PlacePtr& place : ctx.places()) {
        if (cs->IsRoom(place->id()) && HasUnwantedOrder(*place)) return;
    }
    std::vector<int32_t> candidates;
    for (const PlacePtr& place : ctx.places()) {
        if (!place->canGuestOrderNow() || !place->guest()) continue;
        const std::optional<ItemId> next = place->guest()->nextOrderItemId();
        // Guests whose next item is a bag are left out, as are guests without a next item.
        if (next && !ItemIdExtension::IsGuestBag(*next)) candidates.push_back(place->id());
    }
    // Places the act itself affects are removed, so the unwanted order falls on a guest this act
    // doesn't deal with.
    for (int32_t affected : act.AffectedPlaceIds(ctx)) {
        candidates.erase(std::remove(candidates.begin(), candidates.end(), affected), candidates.end());
    }
    if (candidates.empty()) return;
    const int32_t placeId = candidates[static_cast<std::size_t>(random->Next(static_cast<int32_t>(candidates.size())))];
    const PlacePtr place = ctx.GetPlace(placeId);
    const std::optional<ItemId> item = place->guest() ? place->guest()->nextOrderItemId() : std::nullopt;
    if (!item || ItemIdExtension::IsGuestBag(*item)) {
        log->error("nextOrderType is null while trying to make unwanted action");
        return;
    }
    // The order is set for now or later: at tick 100 with a drawn delay of 7 it is due at 107.
    const int32_t delay = random->Next(cs->timings().maxDelayToUnwantedOrder() + 1);
    bgActions.push_back(std::make_shared<GuestUnwantedOrderBgAct>(*item, placeId, ctx.time() + delay));
    Log(fmt::format("Unwanted action {0}, place {1}, orderTime {2}", ToString(*item), placeId, ctx.time() + delay));
    // The quota shrinks when the order is scheduled, not when it is placed.
    --unwantedOrdersToMake;
}

// Waits out the first unwanted order found in the order of roomIds: a fail time of 250 at tick 200
// gives a wait of 50 ticks. GenerateNextRandomAction calls it after finding such an order, and the
// error covers the case that none turns up here.
ActPtr ScenarioGenerator::MakeWaitForUnwantedActionEnds() const {
    for (int32_t roomId : cs->roomIds()) {
        const PlacePtr place = context().GetPlace(roomId);
        if (HasUnwantedOrder(*place)) {
            return std::make_shared<WaitAction>(place->order()->timer().failTime - context().time(),
                                                WaitReason::unwantedActionEnds);
        }
    }
    throw InvalidOperationError("Cannot select next random action");
}

// Plans toAdd further guests with at most one order each, placed at the spawn tick itself. With
// lastGuestId 12, curTick 500 and a first cooldown of 30, guest 13 spawns at 501 and guest 14 at
// 531. Generate must have run before, and since its random source is continued, repeated calls can
// give different guests.
std::vector<GuestPlanPtr> ScenarioGenerator::CreateSecondChanceGuestPlans(int32_t lastGuestId, int32_t curTick,
                                                                         int32_t toAdd) {
    if (!random || !ordersGenerator) throw InvalidOperationError("Generate must run before a second chance");
    const std::map<int32_t, GuestSpecialOrder> specials =
        cs->guestSpecialOrders().PrepareSpecialOrders(*random, toAdd, true, 0);
    const Timings& timings = cs->timings();
    std::vector<GuestPlanPtr> plans;
    int32_t spawn = curTick + 1;
    for (int32_t k = 0; k < toAdd; ++k) {
        // Both counters start at 0 for every guest, so nothing carries over from the guest before.
        int32_t noFood = 0;
        int32_t noCertain = 0;
        GuestPlannedOrders orders;
        // Without an item the guest is still planned, with an empty orders list.
        if (const std::optional<ItemId> item = ordersGenerator->NextRandomOrderType(noFood, noCertain, true)) {
            orders.emplace_back(spawn, *item);
        }
        const auto found = specials.find(k);
        const std::optional<GuestSpecialOrder> special =
            found == specials.end() ? std::nullopt : std::optional<GuestSpecialOrder>(found->second);
        const std::optional<int32_t> color = SelectRoomColorForSecondChanceGuest(special);
        plans.push_back(std::make_shared<const GuestPlan>(lastGuestId + 1 + k, spawn, std::move(orders), color, special));
        spawn += random->Next(timings.guestSpawnCooldownMin(), timings.guestSpawnCooldownMax() + 1);
    }
    return plans;
}

std::optional<int32_t> ScenarioGenerator::SelectRoomColorForSecondChanceGuest(std::optional<GuestSpecialOrder> special) {
    // Capsule guests get a colour even when room colours are off. A guest without a special kind
    // also compares as unequal to sleepCapsule, so it gets none in that case.
    if (!cs->roomColorsEnabled() && special != GuestSpecialOrder::sleepCapsule) return std::nullopt;
    const std::vector<int32_t>& colors = cs->GetRoomColorsBySpecialOrder(special);
    // An empty list is logged and leaves the guest without a colour, so the second chance goes on.
    if (colors.empty()) {
        log->error(fmt::format("GetRoomColorsBySpecialOrder list is empty for {0}",
                               special ? ToString(*special) : std::string()));
        return std::nullopt;
    }
    return colors[static_cast<std::size_t>(random->Next(static_cast<int32_t>(colors.size())))];
}

}  // namespace Model::Director::Scenario
