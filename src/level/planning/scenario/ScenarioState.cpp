/*
 * Runs actions on the played context, keeps those that succeed with their start ticks, and
 * afterwards replays that history to build the guest plans. Check-ins and side guest spawns open a
 * plan, and orders are attached to the latest plan opened at their place, so the history must stay
 * in playing order. PlanBuilder holds the plans by index until all orders and colours are settled,
 * and sorts them only at the end. Building draws random numbers, so a second call can give
 * different plans.
 */
#include "level/planning/scenario/ScenarioState.h"

#include <algorithm>
#include <map>
#include <optional>
#include <utility>

#include <fmt/format.h>

#include "foundation/core/Random.h"
#include "foundation/core/RandomUtils.h"
#include "foundation/core/log/Errors.h"
#include "level/planning/actions/ActionUtils.h"
#include "level/planning/actions/CheckInAction.h"
#include "level/planning/actions/DoubleCheckInAction.h"
#include "level/planning/actions/DoubleOrderAction.h"
#include "level/planning/actions/GuestUnwantedOrderBgAct.h"
#include "level/planning/actions/OrderAction.h"
#include "level/planning/actions/SideGuestSpawnAction.h"
#include "level/planning/model/Act.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/model/context/MutableContext.h"
#include "level/planning/model/timings/Timings.h"
#include "level/planning/scenario/LocalContextPlayer.h"
#include "level/planning/scenario/Scenario.h"

namespace Model::Director::Scenario {

using namespace Model::Director::Actions;

ScenarioState::ActOutcome ScenarioState::ExecuteAction(const ActPtr& act,
                                                       const std::vector<BackgroundActPtr>* bgActions) {
    if (ctx->logging()) ctx->log(fmt::format("Executing action: {0}", act->ToString()));
    // Read before Execute, which may move the clock; the plans count their offsets from this tick.
    const int32_t start = ctx->time();
    LocalContextPlayer player(*ctx, bgActions ? *bgActions : std::vector<BackgroundActPtr>{});
    ActOutcome result = act->Execute(player);
    if (result.IsRight()) {
        history.emplace_back(start, act);
        if (bgActions) {
            for (const BackgroundActPtr& bg : *bgActions) history.emplace_back(start, bg);
        }
    }
    return result;
}

ScenarioState::ActOutcome ScenarioState::ExecuteActionForEstimation(
    Act& act, const std::vector<BackgroundActPtr>* bgActions) const {
    // Only the context is copied. The act and the background acts are the caller's own objects, so
    // anything they store in themselves while running outlives the estimate.
    const MutableContextPtr copy = ctx->CloneDeep(false);
    LocalContextPlayer player(*copy, bgActions ? *bgActions : std::vector<BackgroundActPtr>{});
    return act.Execute(player);
}

void ScenarioState::ExecuteTick() {
    // Checked before the step, so the clock can reach the limit but not pass it here: with a limit
    // of 100, the tick from 99 to 100 works and the next one throws.
    if (ctx->time() >= ctx->stat().timings().timeLimit()) {
        throw Core::Utils::GameError("Error generating scenario. Time limit reached.");
    }
    ctx->NextTick();
}

void ScenarioState::ExecuteTicks(int32_t count) {
    for (int32_t i = 0; i < count; ++i) ExecuteTick();
}

namespace {

// The plans being built from the history, and the guests last checked in at each place.
class PlanBuilder {
public:
    PlanBuilder(const ContextStatic& cs, Core::Utils::Random& random) : cs(cs), random(random) {}

    void AddGuest(int32_t time, int32_t checkInDelta, int32_t guestId, int32_t placeId,
                  std::optional<GuestSpecialOrder> specialOrder, bool initial, const std::vector<int32_t>& busyColors) {
        // The index of the plan pushed at the end of this method. A later guest at the same place
        // overwrites it, so new orders go to the newcomer.
        placePlans[placeId] = plans.size();
        // A value far below any tick, meaning that the first guest has no earlier guest to wait
        // for.
        int32_t checkInMinTime = -1'000'000;
        if (!plans.empty()) {
            const GuestPlan& last = *plans.back();
            // The bound is a check-in tick, not a spawn tick, hence the walk on top of the
            // cooldown: a last spawn at 100, a cooldown of 20 and a walk of 15 give 135.
            checkInMinTime = last.spawnTime + cs.timings().guestSpawnCooldownMin() +
                             ActionUtils::GetWalkToCheckInTime(cs, last.specialOrder);
        }
        const int32_t spawnTime = ActionUtils::GetSpawnTimeUsingDifficulty(random, cs, time + checkInDelta,
                                                                           checkInMinTime, initial, specialOrder);
        std::optional<int32_t> color;
        if (cs.IsRoom(placeId) && cs.roomColorsEnabled()) {
            // Guests who checked in while no colour was taken cannot become candidates, so each
            // stored list has at least one colour to pick from.
            if (!busyColors.empty()) nonColoredCandidates.emplace_back(plans.size(), busyColors);
            color = cs.GetRoomColor(placeId);
        }
        // Only side guests have their place fixed in the plan.
        const std::optional<int32_t> place =
            specialOrder == GuestSpecialOrder::sideGuest ? std::optional<int32_t>(placeId) : std::nullopt;
        plans.push_back(std::make_shared<const GuestPlan>(guestId, spawnTime, nullptr, color, specialOrder, place));
    }

    void AddOrder(int32_t placeId, int32_t time, ItemId itemId) {
        const auto found = placePlans.find(placeId);
        // An order at a place where nobody has checked in yet means the history is inconsistent,
        // so planning stops here.
        if (found == placePlans.end()) {
            throw Core::Utils::KeyNotFoundError(fmt::format("The given key '{0}' was not present in the dictionary.", placeId));
        }
        plans[found->second]->orders->push_back(GuestPlannedOrder(time, itemId));
    }

    // Some guests checked in while colours were taken want one of those colours.
    void ApplyNonColoredGuests(const MutableContext& ctx) {
        const Core::Utils::IntRange range = cs.nonColoredGuests();
        // Returns before drawing, so a level without such guests leaves the random source
        // untouched.
        if (range.max == 0) return;
        const int32_t k = random.Next(range.min, range.max + 1);
        if (k == 0) return;
        int32_t applied = 0;
        auto positions = Core::Utils::RandomUtils::SelectRandomItems(
            random, static_cast<int32_t>(nonColoredCandidates.size()), k);
        while (positions.MoveNext()) {
            const auto& [index, colors] = nonColoredCandidates[static_cast<std::size_t>(positions.Current())];
            const int32_t color = colors[static_cast<std::size_t>(random.Next(static_cast<int32_t>(colors.size())))];
            // Plans are const, so a changed one takes over the same slot and the stored indices
            // stay valid.
            plans[index] = plans[index]->WithRoomColor(color);
            ++applied;
        }
        ctx.log(fmt::format("NonColoredGuests selected: {0}, applied: {1}", k, applied));
    }

    std::vector<GuestPlanPtr> TakeSorted() {
        // Sorting breaks the indices kept in placePlans and nonColoredCandidates, so this must
        // come last. Guests with equal spawn ticks keep their check-in sequence. The plans are
        // moved out, which leaves the builder spent.
        std::stable_sort(plans.begin(), plans.end(),
                         [](const GuestPlanPtr& a, const GuestPlanPtr& b) { return a->spawnTime < b->spawnTime; });
        return std::move(plans);
    }

private:
    const ContextStatic& cs;
    Core::Utils::Random& random;
    std::vector<std::shared_ptr<const GuestPlan>> plans;
    std::map<int32_t, std::size_t> placePlans;
    std::vector<std::pair<std::size_t, std::vector<int32_t>>> nonColoredCandidates;
};

}  // namespace

std::vector<GuestPlanPtr> ScenarioState::CreateGuestPlans() {
    const ContextStatic& cs = ctx->stat();
    const int32_t difficulty = cs.difficulty();
    PlanBuilder builder(cs, *random);
    for (const HistoryAction& entry : history) {
        const int32_t t = entry.time;
        // Left holds a background act, right a player's action. Of the background acts only opened
        // unwanted orders reach a plan, with their orderTime taken as it is.
        if (entry.act.IsLeft()) {
            // An unplanned order the model never opened would ask the guest for an
            // item that a planned order serves, a second time.
            const auto* unwanted = dynamic_cast<const GuestUnwantedOrderBgAct*>(entry.act.left.get());
            if (unwanted && unwanted->opened()) {
                builder.AddOrder(unwanted->placeId, unwanted->orderTime, unwanted->itemId);
            }
            continue;
        }
        const Act* act = entry.act.right.get();
        if (const auto* checkIn = dynamic_cast<const CheckInAction*>(act)) {
            builder.AddGuest(t, checkIn->checkInStart, checkIn->guestId, checkIn->placeId, checkIn->specialOrder,
                             checkIn->initialGuest, checkIn->busyRoomColors);
        } else if (const auto* twoCheckIns = dynamic_cast<const DoubleCheckInAction*>(act)) {
            // The first guest must be added first, since the second one's earliest check-in is
            // worked out from the plan before it. The second gets no busy colours and so is never
            // a candidate for a taken colour.
            builder.AddGuest(t, twoCheckIns->checkInStart1, twoCheckIns->guestId1, twoCheckIns->placeId1,
                             twoCheckIns->specialOrder1, false, twoCheckIns->busyRoomColors);
            builder.AddGuest(t, twoCheckIns->checkInStart2, twoCheckIns->guestId2, twoCheckIns->placeId2,
                             twoCheckIns->specialOrder2, false, {});
        } else if (const auto* sideGuest = dynamic_cast<const SideGuestSpawnAction*>(act)) {
            builder.AddGuest(t, 0, sideGuest->guestId, sideGuest->placeId, GuestSpecialOrder::sideGuest, true, {});
        } else if (const auto* order = dynamic_cast<const OrderAction*>(act)) {
            // Offsets inside an action count from its start: an action begun at 200 with
            // guestOrderStart 12 passes 212 as the base, which the suborder then adjusts for
            // difficulty.
            builder.AddOrder(order->placeId, order->subOrder.GetOrderTimeUsingDifficulty(difficulty, t + order->guestOrderStart),
                             order->itemId);
        } else if (const auto* twoOrders = dynamic_cast<const DoubleOrderAction*>(act)) {
            const int32_t base = t + twoOrders->guestOrderStart;
            builder.AddOrder(twoOrders->placeId1, twoOrders->subOrder1.GetOrderTimeUsingDifficulty(difficulty, base),
                             twoOrders->itemId1);
            builder.AddOrder(twoOrders->placeId2, twoOrders->subOrder2.GetOrderTimeUsingDifficulty(difficulty, base),
                             twoOrders->itemId2);
        }
    }
    // Colours are drawn after the whole history is read, when all candidates are known, and before
    // the sort, while their indices still hold.
    builder.ApplyNonColoredGuests(*ctx);
    return builder.TakeSorted();
}

std::shared_ptr<Scenario> ScenarioState::CreateScenario(int32_t startTime) {
    const std::vector<GuestPlanPtr> plans = CreateGuestPlans();
    return std::make_shared<Scenario>(history, plans, startTime);
}

}  // namespace Model::Director::Scenario
