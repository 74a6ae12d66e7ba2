/*
 * Plans whole levels with ScenarioGenerator and checks the Scenario that comes back: same plan for
 * same seed, guests sorted by spawn time, every order placed, and the effects of single level
 * settings. A test takes the GeneratorLevel values, changes a few fields, wraps them with Static
 * into a shared context and calls Generate with a seed. Since outcomes depend on random draws,
 * several tests loop over seeds and check either bounds on each plan or a sum over the plans. The
 * last test changes the process-wide console log switch and has to put it back.
 */
#include <gtest/gtest.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

#include "ActionFixtures.h"
#include "foundation/core/IntRange.h"
#include "foundation/core/log/Errors.h"
#include "level/planning/actions/DoubleCheckInAction.h"
#include "level/planning/actions/DoubleOrderAction.h"
#include "level/planning/actions/GuestUnwantedOrderBgAct.h"
#include "level/planning/model/timings/Timings.h"
#include "level/planning/scenario/Scenario.h"
#include "level/planning/scenario/ScenarioGenerator.h"
#include "platform/Log.h"

using namespace Model::Director;
using namespace Model::Director::Actions;
using Core::Utils::IntRange;
using Model::Director::Scenario::GuestSpawnPlan;
using Model::Director::Scenario::GuestSpecialOrder;
using Model::Director::Scenario::ScenarioGenerator;

namespace {

// Six guests with eight orders of coffee and sandwiches into rooms 1 to 3.
ContextStaticImpl::Values GeneratorLevel() {
    // ActionLevel hands back a value, so a test may change its own copy without touching the level
    // of another test.
    ContextStaticImpl::Values v = ActionFixtures::ActionLevel();
    v.maxGuests = 6;
    v.orders = 8;
    v.sleepers = IntRange(0, 1);
    return v;
}

const GuestSpawnPlan spawnPlan{1, 1, 50};

// Takes the values by value: a caller can go on editing its own copy for a second generator, as
// the side guest test does, while the context built earlier keeps what it was given.
std::shared_ptr<const ContextStatic> Static(ContextStaticImpl::Values v) {
    return std::make_shared<const ContextStaticImpl>(std::move(v));
}

// Builds a new generator on each call, so equal texts can't come from state kept by an earlier
// Generate. The text covers ids, spawn times, colours, orders and actions, which makes one string
// comparison enough for the whole plan.
std::string Dump(const std::shared_ptr<const ContextStatic>& cs, int32_t seed) {
    ScenarioGenerator generator(cs, spawnPlan);
    return generator.Generate(seed)->GetDebugInfo();
}

// Counts history entries whose object is a Kind. An entry holds an action on the right or a
// background act on the left, and the cast goes to whichever side is set, so one template counts
// DoubleOrderAction as well as GuestUnwantedOrderBgAct. A null pointer casts to null and isn't
// counted.
template <typename Kind>
int CountOf(const Model::Director::Scenario::Scenario& scenario) {
    int count = 0;
    for (const auto& entry : scenario.actions) {
        const bool found = entry.act.IsRight() ? dynamic_cast<const Kind*>(entry.act.right.get()) != nullptr
                                               : dynamic_cast<const Kind*>(entry.act.left.get()) != nullptr;
        count += found ? 1 : 0;
    }
    return count;
}

}  // namespace

TEST(ScenarioGeneratorTest, TheSameSeedGivesTheSamePlan) {
    const auto cs = Static(GeneratorLevel());
    std::set<std::string> dumps;
    // As 3 and -3 give one plan, these four seeds yield at most three different dumps. Asking for
    // two rules out a generator that ignores its seed, yet tolerates two seeds that happen to
    // agree.
    for (int32_t seed : {1, 2, 3, -3}) {
        const std::string dump = Dump(cs, seed);
        EXPECT_EQ(dump, Dump(cs, seed)) << "seed " << seed;
        dumps.insert(dump);
    }
    EXPECT_GE(dumps.size(), 2u);
    // Seeds s and -s draw the same numbers.
    EXPECT_EQ(Dump(cs, 3), Dump(cs, -3));
}

TEST(ScenarioGeneratorTest, EveryGuestIsPlannedInSpawnOrderWithEveryOrder) {
    const auto cs = Static(GeneratorLevel());
    for (int32_t seed = 1; seed <= 30; ++seed) {
        ScenarioGenerator generator(cs, spawnPlan);
        const auto scenario = generator.Generate(seed);
        ASSERT_EQ(scenario->guestPlans.size(), 6u) << "seed " << seed;
        // Generated plans start at tick 0; with the ordering check below, this pins the first
        // plan's spawn to 0.
        EXPECT_EQ(scenario->GetEarliestGuestSpawn(), 0);
        std::size_t orders = 0;
        std::set<int32_t> ids;
        for (std::size_t i = 0; i < scenario->guestPlans.size(); ++i) {
            const auto& plan = scenario->guestPlans[i];
            if (i > 0) {
                // Equal spawn times are accepted; only a step backwards fails.
                EXPECT_LE(scenario->guestPlans[i - 1]->spawnTime, plan->spawnTime);
            }
            orders += plan->orders->size();
            ids.insert(plan->id);
            // Orders come strictly later than the spawn, unlike second chance guests, whose order
            // carries the spawn tick itself.
            for (const auto& order : *plan->orders) EXPECT_GT(order.time, plan->spawnTime);
        }
        EXPECT_EQ(orders, 8u) << "seed " << seed;
        // Six plans and six different ids together mean that no id is used twice or skipped.
        EXPECT_EQ(ids, (std::set<int32_t>{1, 2, 3, 4, 5, 6}));
        // GeneratorLevel leaves doubleActionProbability as the fixture sets it, and then no double
        // action may turn up. The next test raises it to 100 and expects some.
        EXPECT_EQ(CountOf<DoubleCheckInAction>(*scenario) + CountOf<DoubleOrderAction>(*scenario), 0);
        EXPECT_EQ(generator.specialNum, 0);
    }
}

TEST(ScenarioGeneratorTest, DoubleActionsOnlyWhereTheLevelAllowsThem) {
    ContextStaticImpl::Values v = GeneratorLevel();
    v.doubleActionProbability = 100;
    v.sleepers = IntRange(0, 0);
    const auto cs = Static(v);
    int doubles = 0;
    for (int32_t seed = 1; seed <= 20; ++seed) {
        ScenarioGenerator generator(cs, GuestSpawnPlan{0, 3, 100});
        const auto scenario = generator.Generate(seed);
        // Summed over 20 seeds, because a single plan without a double action is no failure.
        doubles += CountOf<DoubleCheckInAction>(*scenario) + CountOf<DoubleOrderAction>(*scenario);
        EXPECT_EQ(scenario->guestPlans.size(), 6u);
    }
    EXPECT_GT(doubles, 0);
}

TEST(ScenarioGeneratorTest, UnwantedOrdersBecomeOrdinaryOrdersOfTheirGuests) {
    ContextStaticImpl::Values v = GeneratorLevel();
    // Equal bounds fix the number of unwanted orders at 2, but fewer may end up in the history,
    // hence the upper bound on made rather than an exact count.
    v.unwantedOrders = IntRange(2, 2);
    const auto cs = Static(v);
    int unwanted = 0;
    for (int32_t seed = 1; seed <= 20; ++seed) {
        ScenarioGenerator generator(cs, spawnPlan);
        const auto scenario = generator.Generate(seed);
        const int made = CountOf<GuestUnwantedOrderBgAct>(*scenario);
        EXPECT_LE(made, 2);
        unwanted += made;
        std::size_t orders = 0;
        for (const auto& plan : scenario->guestPlans) orders += plan->orders->size();
        // An unwanted order that opened took the guest's next item, which its plan
        // keeps at the unwanted tick; one whose action ended first adds an order.
        EXPECT_GE(orders, 8u) << "seed " << seed;
        // For example, with made = 2 a plan may hold 8, 9 or 10 orders; with made = 0 it must hold
        // exactly 8.
        EXPECT_LE(orders, 8u + static_cast<std::size_t>(made)) << "seed " << seed;
    }
    // Without this the bounds above would also pass if no unwanted order were ever made, since
    // they shrink to 8..8.
    EXPECT_GT(unwanted, 0);
}

TEST(ScenarioGeneratorTest, EasyLevelsWaitAfterEachAction) {
    ContextStaticImpl::Values v = GeneratorLevel();
    v.difficulty = -3;
    // Has to exist before Generate runs, as the wait is checked by its log line alone and the
    // scenario is discarded.
    Platform::LogCapture log;
    ScenarioGenerator generator(Static(v), spawnPlan);
    generator.Generate(5);
    EXPECT_TRUE(log.Contains("Easy difficulty wait: "));
}

TEST(ScenarioGeneratorTest, ASideGuestNeedsAPlaceThatIsNotARoom) {
    ContextStaticImpl::Values v = GeneratorLevel();
    v.sideGuests = 1;
    v.sideGuestOrders = IntRange(1, 1);
    ScenarioGenerator seated(Static(v), spawnPlan);
    const auto scenario = seated.Generate(2);
    // The expectations in the loop sit behind a filter, so they would pass unnoticed if no plan
    // were a side guest. The flag closes that gap.
    bool sideGuestPlanned = false;
    for (const auto& plan : scenario->guestPlans) {
        if (plan->specialOrder != GuestSpecialOrder::sideGuest) continue;
        sideGuestPlanned = true;
        EXPECT_EQ(plan->id, 1);
        // The place comes from orderPlaceOnlyIds: once that list is cleared below, the same level
        // can't be planned.
        EXPECT_EQ(plan->placeId, 20);
    }
    EXPECT_TRUE(sideGuestPlanned);

    v.orderPlaceOnlyIds.clear();
    v.sideGuests = 1;
    ScenarioGenerator nowhere(Static(v), spawnPlan);
    // A try block instead of EXPECT_THROW, because the message is checked too. Its number counts
    // from 0, so the first side guest is #0 although its plan above has id 1.
    try {
        nowhere.Generate(2);
        FAIL() << "planned a side guest without a place";
    } catch (const Core::Utils::GameError& e) {
        EXPECT_STREQ(e.what(), "No place to spawn special guest #0");
    }
}

TEST(ScenarioGeneratorTest, SecondChanceGuestsFollowOneAnotherAfterTheCurrentTick) {
    const auto cs = Static(GeneratorLevel());
    ScenarioGenerator generator(cs, spawnPlan);
    generator.Generate(7);
    // The arguments are the last id in use, the current tick and the number of guests: ids go on
    // from 21 and the first spawn is 500 + 1 = 501.
    const auto plans = generator.CreateSecondChanceGuestPlans(20, 500, 3);
    ASSERT_EQ(plans.size(), 3u);
    const int32_t minCooldown = cs->timings().guestSpawnCooldownMin();
    const int32_t maxCooldown = cs->timings().guestSpawnCooldownMax();
    EXPECT_EQ(plans[0]->spawnTime, 501);
    for (std::size_t i = 0; i < plans.size(); ++i) {
        EXPECT_EQ(plans[i]->id, 21 + static_cast<int32_t>(i));
        ASSERT_EQ(plans[i]->orders->size(), 1u);
        EXPECT_EQ((*plans[i]->orders)[0].time, plans[i]->spawnTime);
        // Room colours are on: a colour of the hotel's rooms.
        ASSERT_TRUE(plans[i]->roomColor);
        EXPECT_TRUE(*plans[i]->roomColor == 0 || *plans[i]->roomColor == 1);
        if (i > 0) {
            // Both cooldown bounds are inclusive. The second guest, for instance, spawns between
            // 501 + minCooldown and 501 + maxCooldown.
            const int32_t gap = plans[i]->spawnTime - plans[i - 1]->spawnTime;
            EXPECT_GE(gap, minCooldown);
            EXPECT_LE(gap, maxCooldown);
        }
    }
}

TEST(ScenarioGeneratorTest, ItsLinesAreMadeWhenTheLogIsHeardAndThePlanIsTheSameEitherWay) {
    const auto cs = Static(GeneratorLevel());
    // The switch outlives this test, so its old value is kept and restored below. The check in
    // between is an EXPECT: a failing ASSERT would return early and leave the console log off for
    // later tests.
    const bool console = Platform::IsConsoleLogEnabled();
    Platform::SetConsoleLogEnabled(false);
    // Must run before the capture is created: at this point the console is off and this test isn't
    // listening yet, which gives the plan to compare with the captured run.
    const std::string unheard = Dump(cs, 7);
    Platform::LogCapture capture;
    EXPECT_EQ(Dump(cs, 7), unheard);
    Platform::SetConsoleLogEnabled(console);
    for (const char* line : {"Executing action: ", "Possible actions (", "Selected (", "Selected OrderAction("}) {
        EXPECT_TRUE(capture.Contains(line)) << line;
    }
}
