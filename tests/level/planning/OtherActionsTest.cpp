/*
 * Covers the actions that serve no order: dropping garbage, refilling a conveyor, seating a side
 * guest and plain waiting. Each test builds a level, sets up hands or guests, executes the action
 * on the player and then reads both the action's recorded steps and the changed context. What
 * matters throughout is how much of Zev's time and how many of his hands an action takes.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "level/planning/actions/DropGarbageAction.h"
#include "level/planning/actions/RefillAction.h"
#include "level/planning/actions/SideGuestSpawnAction.h"
#include "level/planning/actions/WaitAction.h"
#include "level/planning/model/ActResult.h"
#include "ActionFixtures.h"

using namespace Model::Director;
using namespace Model::Director::Actions;
using ActionFixtures::Play;
using PlanningFixtures::MakeGuest;

namespace {

// The fixed text for a success makes a missing refusal readable in the test output.
std::string FailureOf(const Core::Utils::Either<std::string, ActResult>& outcome) {
    return outcome.IsLeft() ? outcome.left : "succeeded";
}

}  // namespace

TEST(OtherActionsTest, ZevTakesEveryGarbageBagHeHoldsToTheRecycling) {
    for (int32_t bags : {0, 1, 2}) {
        Play play(ActionFixtures::GarbageLevel());
        for (int32_t i = 0; i < bags; ++i) play.Hold(ItemId::riGarbageBag);
        // With a single bag the other hand holds coffee, so the action must pick out the garbage
        // from mixed hands.
        if (bags == 1) play.Hold(ItemId::esCoffee);
        auto player = play.Player();
        DropGarbageAction action;
        const auto outcome = action.Execute(player);
        if (bags == 0) {
            EXPECT_EQ(FailureOf(outcome), "Zev has no garbage bags");
            continue;
        }
        ASSERT_TRUE(outcome.IsRight()) << FailureOf(outcome);
        EXPECT_EQ(action.garbageRecycleActions->zevActions.size(), static_cast<std::size_t>(bags));
        EXPECT_FALSE(play.ctx->hands()->Has(ItemId::riGarbageBag));
    }
}

TEST(OtherActionsTest, ARefillBringsTwoWhenHandsAndBeltHaveRoom) {
    struct Case {
        int32_t slots;
        bool oneHandBusy;
        std::size_t puts;
    };
    // The number of puts is the smaller of the free hands and the free belt slots: min(2, 3) = 2,
    // min(1, 3) = 1 and min(2, 1) = 1.
    for (const Case& c : std::vector<Case>{{3, false, 2}, {3, true, 1}, {1, false, 1}}) {
        Play play(ActionFixtures::ConveyorLevel(c.slots));
        if (c.oneHandBusy) play.Hold(ItemId::esCoffee);
        auto player = play.Player();
        RefillAction action(EntityId::nlOven, ItemId::nlMeatballs);
        ASSERT_TRUE(action.Execute(player).IsRight());
        // Each meatball is fetched and then put in.
        EXPECT_EQ(action.refillActions->zevActions.size(), 2 * c.puts);
        const auto oven = play.ctx->GetEntityState<Entities::ConveyorState>(EntityId::nlOven);
        EXPECT_EQ(oven->freeInputSize(), c.slots - static_cast<int32_t>(c.puts));
        EXPECT_EQ(action.ToString(), "RefillAction(e:nlOven, i:nlMeatballs)");
    }
    Play full(ActionFixtures::ConveyorLevel(1));
    auto player = full.Player();
    RefillAction first(EntityId::nlOven, ItemId::nlMeatballs);
    ASSERT_TRUE(first.Execute(player).IsRight());
    RefillAction second(EntityId::nlOven, ItemId::nlMeatballs);
    // The first refill took the only slot, so the second has nowhere to put a meatball.
    EXPECT_EQ(FailureOf(second.Execute(player)), "There is no conveyor for refill");
}

TEST(OtherActionsTest, ASideGuestSitsDownAfterItsWalkWithoutZev) {
    ContextStaticImpl::Values v = ActionFixtures::ActionLevel();
    v.sideGuests = 1;
    Play play(v);
    // The side guest comes from the second list: the action seats guest 1 and passes over 3 and 4
    // in the first.
    play.ctx->InitGuestsToSpawn({{MakeGuest(3), MakeGuest(4)}, {MakeGuest(1, {ItemId::esCoffee})}});
    play.TickTo(40);
    auto player = play.Player();
    SideGuestSpawnAction action(20);
    const auto outcome = action.Execute(player);
    ASSERT_TRUE(outcome.IsRight());
    EXPECT_EQ(outcome.right.zevIdleTime, 0);
    EXPECT_EQ(action.guestId, 1);
    // 35 units from x -15 to x 20 at 3 a second.
    EXPECT_EQ(play.ctx->GetPlace(20)->occupiedTime(), 40 + 117);
    EXPECT_EQ(play.ctx->time(), 40);
    EXPECT_EQ(action.ToString(), "SpecialGuestSpawnAction(id:1, r:20)");
}

TEST(OtherActionsTest, AWaitLeavesZevIdleForItsTime) {
    Play play;
    auto player = play.Player();
    WaitAction action(25, WaitReason::unwantedActionEnds);
    const auto outcome = action.Execute(player);
    ASSERT_TRUE(outcome.IsRight());
    // The wait counts as idle time and also moves the clock by the same 25 ticks.
    EXPECT_EQ(outcome.right.zevIdleTime, 25);
    EXPECT_EQ(play.ctx->time(), 25);
    EXPECT_EQ(action.ToString(), "WaitAction(t:25, unwantedActionEnds)");
}
