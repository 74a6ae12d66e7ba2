/*
 * Runs actions through ScenarioState against a playing context and checks what reaches the
 * history, how far the clock moves and which guest plans are derived from it. ExecuteAction
 * changes the real context and records successes, while ExecuteActionForEstimation works on a
 * copy. CreateGuestPlans reads the recorded history, so it comes after the actions in each test.
 * Outcomes carry a failure on the left and a success on the right.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "ActionFixtures.h"
#include "foundation/core/IntRange.h"
#include "foundation/core/Random.h"
#include "foundation/core/log/Errors.h"
#include "level/planning/actions/CheckInAction.h"
#include "level/planning/actions/GuestUnwantedOrderBgAct.h"
#include "level/planning/actions/OrderAction.h"
#include "level/planning/actions/WaitAction.h"
#include "level/planning/model/timings/Timings.h"
#include "level/planning/scenario/ScenarioState.h"

using namespace Model::Director;
using namespace Model::Director::Actions;
using ActionFixtures::Play;
using Core::Utils::Random;
using Model::Director::Scenario::ScenarioState;
using PlanningFixtures::MakeGuest;

namespace {

// The state works on play.ctx and random themselves, so tests read its effects from these members.
// Both must be declared before state, which is constructed from them.
struct StatePlay {
    explicit StatePlay(std::vector<GuestPtr> guests, int32_t seed = 4)
        : play(ActionFixtures::ActionLevel(), std::move(guests)), random(seed), state(play.ctx, random) {}

    Play play;
    Random random;
    ScenarioState state;
};

// The two guests want different items, coffee for 1 and a sandwich for 2, which lets a test tell
// from an order whose it is.
std::vector<GuestPtr> TwoCoffeeGuests() {
    return {MakeGuest(1, {ItemId::esCoffee}), MakeGuest(2, {ItemId::esSandwich})};
}

}  // namespace

TEST(ScenarioStateTest, AFailedActionRecordsNothingEvenWithBackgroundActs) {
    StatePlay s(TwoCoffeeGuests());
    // Room 1 is occupied by a guest that still has a coffee to order, so the check-in there fails.
    s.play.Seat(1, MakeGuest(9, {ItemId::esCoffee}), 0);
    const std::vector<BackgroundActPtr> bg{std::make_shared<GuestUnwantedOrderBgAct>(ItemId::esCoffee, 1, 5)};
    const auto outcome = s.state.ExecuteAction(std::make_shared<CheckInAction>(1, false), &bg);
    EXPECT_TRUE(outcome.IsLeft());
    // Neither the failed action nor the background act passed along with it may remain, or plans
    // would be built from things that never happened.
    EXPECT_TRUE(s.state.history.empty());
}

TEST(ScenarioStateTest, ASuccessIsRecordedWithItsBackgroundActsAtItsStartTick) {
    StatePlay s(TwoCoffeeGuests());
    // Starting at 30 keeps the start tick apart from both 0 and the end tick, 34.
    s.play.TickTo(30);
    const ActPtr wait = std::make_shared<WaitAction>(4, WaitReason::zevIdle);
    // Their own ticks, 90 and 95, lie after the wait has ended. The history still stamps both with
    // 30, the start of the action they came with.
    const std::vector<BackgroundActPtr> bg{std::make_shared<GuestUnwantedOrderBgAct>(ItemId::esCoffee, 1, 90),
                                           std::make_shared<GuestUnwantedOrderBgAct>(ItemId::esCoffee, 2, 95)};
    ASSERT_TRUE(s.state.ExecuteAction(wait, &bg).IsRight());
    ASSERT_EQ(s.state.history.size(), 3u);
    EXPECT_TRUE(s.state.history[0].act.IsRight());
    // Compares pointers: the history keeps the very object that was executed, first the action and
    // then its background acts in the order given.
    EXPECT_EQ(s.state.history[0].act.right, wait);
    EXPECT_EQ(s.state.history[1].act.left, bg[0]);
    EXPECT_EQ(s.state.history[2].act.left, bg[1]);
    for (const auto& entry : s.state.history) EXPECT_EQ(entry.time, 30);
    EXPECT_EQ(s.play.ctx->time(), 34);
}

TEST(ScenarioStateTest, AnEstimateRunsOnACopyAndDrawsNothing) {
    StatePlay s(TwoCoffeeGuests(), 21);
    s.play.Seat(1, MakeGuest(9), -200);  // checks out at 100
    CheckInAction action(1, false);
    const auto outcome = s.state.ExecuteActionForEstimation(action);
    ASSERT_TRUE(outcome.IsRight());
    // Room 1 is freed at tick 100 and the check-in is estimated from tick 0, so the whole 100
    // ticks are idle time.
    EXPECT_EQ(outcome.right.zevIdleTime, 100);
    EXPECT_EQ(action.guestId, 1);  // recorded on the action object
    // From here on the real context must look untouched: clock, coins, the queue of two guests and
    // the occupied room.
    EXPECT_EQ(s.play.ctx->time(), 0);
    EXPECT_EQ(s.play.ctx->coins(), 0);
    EXPECT_EQ(s.play.ctx->guestsToSpawn().size(), 2u);
    EXPECT_TRUE(s.play.ctx->GetPlace(1)->isOccupied());
    EXPECT_TRUE(s.state.history.empty());
    // A fresh source with the same seed gives the same next number, so the estimate can't have
    // used up a draw.
    EXPECT_EQ(s.random.Next(1000000), Random(21).Next(1000000));
}

TEST(ScenarioStateTest, TheGuardedClockStopsAtTheTimeLimit) {
    StatePlay s(TwoCoffeeGuests());
    const int32_t limit = s.play.cs->timings().timeLimit();
    // One tick below the limit: the first ExecuteTick may still reach the limit, and the one after
    // it throws.
    s.play.TickTo(limit - 1);
    s.state.ExecuteTick();
    EXPECT_EQ(s.play.ctx->time(), limit);
    try {
        s.state.ExecuteTick();
        FAIL() << "no error at the time limit";
    } catch (const Core::Utils::GameError& e) {
        EXPECT_STREQ(e.what(), "Error generating scenario. Time limit reached.");
    }
}

// An unplanned order joins the plan only when the model opened it: one whose action
// ended before its tick would ask the guest a second time for the item that a
// planned order serves.
TEST(ScenarioStateTest, OrdersGoToThePlanOfTheGuestLastCheckedInThere) {
    // The unwanted order is due 400 ticks after the second check-in starts. A wait of 401 begins
    // after that check-in and so runs past the due tick; a wait of 1 ends before it.
    for (const int32_t wait : {401, 1}) {
        SCOPED_TRACE(wait);
        StatePlay s(TwoCoffeeGuests());
        s.play.TickTo(100);
        ASSERT_TRUE(s.state.ExecuteAction(std::make_shared<CheckInAction>(1, false)).IsRight());
        const std::vector<BackgroundActPtr> none;
        ASSERT_TRUE(s.state.ExecuteAction(std::make_shared<OrderAction>(ItemId::esCoffee, 1), &none).IsRight());
        // The first guest has had its only order and leaves; the second one waits for the room.
        ASSERT_TRUE(s.state.ExecuteAction(std::make_shared<CheckInAction>(1, false)).IsRight());
        // No background acts were passed so far, so the last entry is the second check-in, at
        // index 2 after the first check-in and the coffee order.
        const int32_t secondCheckIn = s.state.history.back().time;
        const auto act = std::make_shared<GuestUnwantedOrderBgAct>(ItemId::esSandwich, 1, secondCheckIn + 400);
        const std::vector<BackgroundActPtr> unwanted{act};
        ASSERT_TRUE(s.state.ExecuteAction(std::make_shared<WaitAction>(wait, WaitReason::zevIdle), &unwanted).IsRight());
        const bool opened = wait > 400;
        EXPECT_EQ(act->opened(), opened);

        const auto plans = s.state.CreateGuestPlans();
        ASSERT_EQ(plans.size(), 2u);
        // Difficulty 0: each guest spawns its walk (50 ticks) before its check-in.
        EXPECT_EQ(plans[0]->id, 1);
        EXPECT_EQ(plans[0]->spawnTime, 50);
        ASSERT_EQ(plans[0]->orders->size(), 1u);
        EXPECT_EQ((*plans[0]->orders)[0].itemId, ItemId::esCoffee);
        EXPECT_EQ(plans[1]->id, 2);
        const auto* second = dynamic_cast<const CheckInAction*>(s.state.history[2].act.right.get());
        ASSERT_TRUE(second);
        // checkInStart counts from the action's start tick, because this guest first waits for the
        // room to be freed. For the first guest the offset is 0: 100 + 0 - 50 = 50.
        EXPECT_EQ(plans[1]->spawnTime, secondCheckIn + second->checkInStart - 50);
        ASSERT_EQ(plans[1]->orders->size(), opened ? 1u : 0u);
        if (opened) {
            // The plan takes the tick the act was due at, not the start or end of the wait it ran
            // in.
            EXPECT_EQ((*plans[1]->orders)[0].time, secondCheckIn + 400);
            EXPECT_EQ((*plans[1]->orders)[0].itemId, ItemId::esSandwich);
        }
        // Room 1 has colour 0 and colours are on.
        EXPECT_EQ(plans[0]->roomColor, 0);
    }
}

TEST(ScenarioStateTest, NonColouredGuestsWantAColourThatWasTakenAtTheirCheckIn) {
    ContextStaticImpl::Values v = ActionFixtures::ActionLevel();
    v.nonColoredGuests = Core::Utils::IntRange(1, 1);
    v.maxGuests = 3;
    // Three guests are queued but two check in, and those without a check-in get no plan.
    Play play(v, {MakeGuest(1, {ItemId::esCoffee}), MakeGuest(2, {ItemId::esCoffee}), MakeGuest(3, {ItemId::esCoffee})});
    Random random(12);
    ScenarioState state(play.ctx, random);
    // Room 2 is the only room of colour 1: taken by the first guest itself.
    ASSERT_TRUE(state.ExecuteAction(std::make_shared<CheckInAction>(2, false)).IsRight());
    ASSERT_TRUE(state.ExecuteAction(std::make_shared<CheckInAction>(1, false)).IsRight());
    const auto plans = state.CreateGuestPlans();
    ASSERT_EQ(plans.size(), 2u);
    // Both guests saw colours 1 and 2 (the capsule's, which no room has) taken;
    // one of them wants one of those instead of its room's.
    const int changed = (plans[0]->roomColor != 1 ? 1 : 0) + (plans[1]->roomColor != 0 ? 1 : 0);
    EXPECT_LE(changed, 1);
    for (const auto& plan : plans) EXPECT_TRUE(plan->roomColor == 0 || plan->roomColor == 1 || plan->roomColor == 2);
    // The count, then a position and a colour: three draws (difficulty 0 draws no spawn ticks).
    Random twin(12);
    // The bound passed to Next is unimportant here, as the test counts on one sample per draw. An
    // added or dropped draw in CreateGuestPlans would make the next numbers differ.
    for (int i = 0; i < 3; ++i) twin.Next(1000);
    EXPECT_EQ(random.Next(1000000), twin.Next(1000000));
}
