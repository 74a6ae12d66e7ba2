/*
 * Checks the helpers that plan Zev's work: the rounding of difficulty shares, the ticks at which
 * guests appear and orders are taken, the steps that make an item, the merging of two step lists,
 * and the chain that carries steps out. Most tests build a Play over a fixture level, put Zev,
 * hands, guests or stations into a known state, and compare the plan with ticks worked out from
 * the fixture's distances and speeds. A RunToEntityAndInteractChain does its work while it is
 * constructed, on the context behind the player, so time and hands have moved on once the object
 * exists.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ActionFixtures.h"
#include "foundation/core/Random.h"
#include "foundation/core/log/Errors.h"
#include "level/planning/actions/ActionUtils.h"
#include "level/planning/actions/OneOrderSubAction.h"
#include "level/planning/actions/RunToEntityAndInteractChain.h"
#include "level/planning/entities/transform/TransformEntity.h"

using namespace Model::Director;
using namespace Model::Director::Actions;
using ActionFixtures::At;
using ActionFixtures::Play;
using Core::Utils::Random;
using PlanningFixtures::MakeGuest;

namespace {

// Named from Zev's side, while the step is named from the station's: what Zev takes, the station
// produces, and what he puts in, it consumes.
ZevStep Take(EntityId station, ItemId item) { return {station, ConsumeOrProduceItem::MakeProduce(item)}; }
ZevStep Put(EntityId station, ItemId item) { return {station, ConsumeOrProduceItem::MakeConsume(item)}; }

ContextStaticImpl::Values WithDifficulty(int32_t difficulty) {
    ContextStaticImpl::Values v = ActionFixtures::ActionLevel();
    v.difficulty = difficulty;
    return v;
}

}  // namespace

TEST(ActionUtilsTest, DifficultySharesAreSinglePrecisionProductsRoundedHalfToEven) {
    struct Case {
        int32_t difficulty;
        int32_t value;
        int32_t expected;
    };
    // 0.1f x 125 and 0.3f x 125 are 12.5 and 37.5 in single precision (in double
    // precision they fall just beside the half); 25 x 0.5 is an exact half.
    for (const Case& c : std::vector<Case>{{1, 125, 12}, {3, 125, 38}, {3, 115, 34}, {5, 25, 12}, {5, 40, 20},
                                           {10, 125, 125}, {7, 0, 0}, {5, -25, -12}}) {
        // Halves go to the even neighbour: 12.5 to 12, 37.5 to 38, 34.5 to 34 and -12.5 to -12.
        // Rounding half up would give 13 and 35, cutting off the fraction 37.
        EXPECT_EQ(ActionUtils::DifficultyShare(c.difficulty, c.value), c.expected)
            << c.difficulty << " x " << c.value;
    }
}

TEST(ActionUtilsTest, SpawnTickBeforeTheCheckInByTheWalkAndTheDifficulty) {
    // The walk from x -15 to the reception at x 0 takes 50 ticks.
    Play easy(WithDifficulty(0));
    // Every tick below is worked out from this walk, so the test stops here if it differs.
    ASSERT_EQ(ActionUtils::GetWalkToCheckInTime(*easy.cs, std::nullopt), 50);
    // One generator serves all three calls, so a number drawn by any of them would show in the
    // comparison with a fresh Random(7).
    Random random(7);
    // The later of the two ticks less the walk: 300 - 50 = 250 here, and 400 - 50 = 350 in the
    // next call.
    EXPECT_EQ(ActionUtils::GetSpawnTimeUsingDifficulty(random, *easy.cs, 300, 200, false, std::nullopt), 250);
    EXPECT_EQ(ActionUtils::GetSpawnTimeUsingDifficulty(random, *easy.cs, 300, 400, false, std::nullopt), 350);
    Play hard(WithDifficulty(10));
    EXPECT_EQ(ActionUtils::GetSpawnTimeUsingDifficulty(random, *hard.cs, 300, 200, true, std::nullopt), 250);
    // Neither an easy level nor a guest placed at the start draws a number.
    EXPECT_EQ(random.Next(1000), Random(7).Next(1000));

    const int32_t green = hard.cs->timings().reception().green;
    for (int32_t seed = 1; seed <= 40; ++seed) {
        Random drawn(seed);
        // The twin starts from the same seed and repeats the expected draws by hand, so their kind
        // and order have to match, not just the result.
        Random twin(seed);
        const int32_t spawn = ActionUtils::GetSpawnTimeUsingDifficulty(drawn, *hard.cs, 1000, 0, false, std::nullopt);
        const int32_t latest = 950;
        // The window holds `green` ticks and ends at 1000 - 50 = 950, both ends counted.
        const int32_t earliest = latest - green + 1;
        // At difficulty 10 a first number below 50 gives the earliest tick and ends the drawing;
        // otherwise a second number picks a tick from the window.
        const int32_t expected = twin.Next(100) < 50 ? earliest : twin.Next(earliest, latest + 1);
        EXPECT_EQ(spawn, expected) << "seed " << seed;
        // Equal next numbers show that both generators were used equally often. One draw more or
        // less would shift whatever is drawn later from the same seed.
        EXPECT_EQ(drawn.Next(1000), twin.Next(1000)) << "seed " << seed;
    }
}

TEST(ActionUtilsTest, PlannedOrderTickMovesEarlierByTheDifficultyShareOfItsSlack) {
    OneOrderSubAction sub;
    sub.orderEarliestTime = 540;
    sub.orderEarliestGreenTime = 560;
    // The slack is 600 - 560 = 40 ticks; difficulty 5 takes half of it, so 600 - 20 = 580.
    EXPECT_EQ(sub.GetOrderTimeUsingDifficulty(5, 600), 580);
    EXPECT_EQ(sub.GetOrderTimeUsingDifficulty(0, 600), 600);
    sub.orderEarliestTime = 590;
    // The share would again give 580, but the guest cannot order before 590, so that tick holds.
    EXPECT_EQ(sub.GetOrderTimeUsingDifficulty(5, 600), 590);
    // Difficulty 0 keeps the ideal tick even before the guest may order.
    EXPECT_EQ(sub.GetOrderTimeUsingDifficulty(0, 500), 500);
    // 0.3f x 25 = 7.5 goes to 8.
    sub.orderEarliestTime = 0;
    // Now the slack is 600 - 575 = 25 ticks, and 8 of them come off: 592.
    sub.orderEarliestGreenTime = 575;
    EXPECT_EQ(sub.GetOrderTimeUsingDifficulty(3, 600), 592);
}

TEST(ActionUtilsTest, StepsToMakeAnItemStartWithWhatItsStationNeeds) {
    ContextStaticImpl::Values v = ActionFixtures::ActionLevel();
    v.entities.push_back(std::make_shared<Entities::TransformEntity>(
        EntityId::llSangriaPot, At(20), std::nullopt, Entities::TransformPairs({{ItemId::esCoffee, ItemId::llSangria}}),
        3));
    Play play(v);
    // The hands are empty, so the coffee has to be fetched first. The pot needs no step of its own
    // for putting it in: a single Take swaps the coffee for sangria.
    EXPECT_EQ(ActionUtils::GetZevStepsToMakeItem(*play.ctx, ItemId::llSangria),
              (ZevSteps{Take(EntityId::esCoffeeMaker, ItemId::esCoffee), Take(EntityId::llSangriaPot, ItemId::llSangria)}));
    play.Hold(ItemId::esCoffee);
    EXPECT_EQ(ActionUtils::GetZevStepsToMakeItem(*play.ctx, ItemId::llSangria),
              (ZevSteps{Take(EntityId::llSangriaPot, ItemId::llSangria)}));
    // The coffee is already in hand, so nothing is left to do.
    EXPECT_TRUE(ActionUtils::GetZevStepsToMakeItem(*play.ctx, ItemId::esCoffee).empty());
}

TEST(ActionUtilsTest, StepsOfAConveyorPutTheIngredientInUnlessItIsAlreadyOnTheBelt) {
    Play play(ActionFixtures::ConveyorLevel());
    // A conveyor takes in at one station and gives out at another, so unlike the pot it needs a
    // Put at the oven and a Take at its output.
    EXPECT_EQ(ActionUtils::GetZevStepsToMakeItem(*play.ctx, ItemId::nlTomatoMeatballs),
              (ZevSteps{Take(EntityId::nlLaundry, ItemId::nlMeatballs), Put(EntityId::nlOven, ItemId::nlMeatballs),
                        Take(EntityId::nlTomatoKitchen, ItemId::nlTomatoMeatballs)}));
    // States are const, so the update returns a new one with the meatballs on the belt. The cast
    // relies on nlOven being the conveyor that ConveyorLevel adds; for another kind of state it
    // would give null.
    play.ctx->UpdateEntity(EntityId::nlOven, [](const EntityStatePtr& state) -> EntityStatePtr {
        return std::dynamic_pointer_cast<const Entities::ConveyorState>(state)->WithNewStatePutItem(ItemId::nlMeatballs);
    });
    // Zev's hands are still empty; what lies on the belt is enough to drop the first two steps.
    EXPECT_EQ(ActionUtils::GetZevStepsToMakeItem(*play.ctx, ItemId::nlTomatoMeatballs),
              (ZevSteps{Take(EntityId::nlTomatoKitchen, ItemId::nlTomatoMeatballs)}));
}

TEST(ActionUtilsTest, MergedRunsVisitASharedStationOnceAndOtherwiseTheNearerFirst) {
    ContextStaticImpl::Values v = ActionFixtures::ActionLevel();
    v.entities.push_back(std::make_shared<Entities::UnlimitedProviderEntity>(EntityId::llSangriaPot, At(-8),
                                                                             std::nullopt, ItemId::llSangria));
    Play play(v);
    const ZevSteps coffee{Take(EntityId::esCoffeeMaker, ItemId::esCoffee)};
    const ZevSteps cleaner{Take(EntityId::esLaundry, ItemId::esCleaner)};
    const ZevSteps sangria{Take(EntityId::llSangriaPot, ItemId::llSangria)};
    // Zev stands at x 0, so the laundry at x 8 goes before the coffee maker at x 16, although the
    // coffee is in the first list.
    EXPECT_EQ(ActionUtils::MergeZevSteps(*play.ctx, coffee, cleaner), (ZevSteps{cleaner[0], coffee[0]}));
    // x 8 and x -8 are equally far from Zev: the second list's step goes first.
    EXPECT_EQ(ActionUtils::MergeZevSteps(*play.ctx, cleaner, sangria), (ZevSteps{sangria[0], cleaner[0]}));
    EXPECT_EQ(ActionUtils::MergeZevSteps(*play.ctx, sangria, cleaner), (ZevSteps{cleaner[0], sangria[0]}));
    // Both lists begin at the coffee maker, so its two steps stand side by side. The cleaner is
    // nearer but stays behind the coffee, because the order within a list is kept.
    const ZevSteps twoCoffees = ActionUtils::MergeZevSteps(*play.ctx, ZevSteps{coffee[0], cleaner[0]}, coffee);
    EXPECT_EQ(twoCoffees, (ZevSteps{coffee[0], coffee[0], cleaner[0]}));
}

TEST(ActionUtilsTest, AColourIsBusyWhenEveryRoomOfItIsOccupied) {
    Play play;
    EXPECT_TRUE(ActionUtils::GetBusyRoomColors(*play.ctx).size() == 1);  // the capsule's colour has no room
    // Colour 0 does not become busy yet, since place 3 has the same colour and is still free.
    play.Seat(1, MakeGuest(1, {ItemId::esCoffee}), 10);
    EXPECT_EQ(ActionUtils::GetBusyRoomColors(*play.ctx), std::vector<int32_t>{2});
    play.Seat(3, MakeGuest(2, {ItemId::esCoffee}), 10);
    EXPECT_EQ(ActionUtils::GetBusyRoomColors(*play.ctx), (std::vector<int32_t>{0, 2}));
}

TEST(ActionUtilsTest, AChainWaitsForItsItemsAndRecordsWhenZevSetsOff) {
    Play play;
    Scenario::LocalContextPlayer player = play.Player();
    // Long enough for the factory, which needs 7 ticks for a sandwich.
    play.TickTo(100);
    // Puts Zev at the factory itself, so no running time mixes with the wait.
    play.ctx->zevPos(At(12));
    // The factory finished its sandwich long ago: no wait, Zev sets off at once.
    RunToEntityAndInteractChain first(player, {Take(EntityId::esSandwichMaker, ItemId::esSandwich)}, 100);
    EXPECT_EQ(first.waitForItemsTime, 0);
    EXPECT_EQ(first.zevActions, (std::vector<std::pair<int32_t, EntityId>>{{0, EntityId::esSandwichMaker}}));
    EXPECT_TRUE(play.ctx->hands()->Has(ItemId::esSandwich));

    // The next one is 7 ticks away; from x 0 the run takes 15 ticks.
    play.ctx->zevPos(At(0));
    play.ctx->NextTick();
    const int32_t start = play.ctx->time();
    const auto ready = play.ctx->GetEntityState(EntityId::esSandwichMaker)->WaitForItemGenerated(*play.ctx);
    // The value is read further down, so an empty result must end the test here.
    ASSERT_TRUE(ready);
    // The last argument is the tick from which the recorded times count. It lies 4 ticks back, so
    // setting off after the wait is recorded as 4 + wait.
    RunToEntityAndInteractChain second(player, {Take(EntityId::esSandwichMaker, ItemId::esSandwich)}, start - 4);
    // Zev waits before he sets off, and just for what the run does not cover: an item due in 7
    // ticks is ready before a run of 15 ends, so the wait is 0.
    const int32_t wait = std::max(0, *ready - 15);
    EXPECT_EQ(second.waitForItemsTime, wait);
    EXPECT_EQ(second.zevActions.front().first, 4 + wait);
    EXPECT_EQ(play.ctx->time(), start + 15 + wait);
    EXPECT_FALSE(second.failed());
}

TEST(ActionUtilsTest, AChainWaitsAtAConveyorsOutputForTheItemOnTheBelt) {
    Play play(ActionFixtures::ConveyorLevel());
    Scenario::LocalContextPlayer player = play.Player();
    play.ctx->UpdateEntity(EntityId::nlOven, [](const EntityStatePtr& state) -> EntityStatePtr {
        return std::dynamic_pointer_cast<const Entities::ConveyorState>(state)->WithNewStatePutItem(ItemId::nlMeatballs);
    });
    play.ctx->NextTick();  // the oven starts: done at tick 11
    // Zev already stands at the output, so the whole delay comes from the belt: from tick 1 to
    // tick 11 is a wait of 10, recorded as 11 because this chain counts from 0.
    play.ctx->zevPos(At(24));
    const RunToEntityAndInteractChain chain(player, {Take(EntityId::nlTomatoKitchen, ItemId::nlTomatoMeatballs)}, 0);
    EXPECT_FALSE(chain.failed());
    EXPECT_EQ(chain.waitForItemsTime, 10);
    EXPECT_EQ(chain.zevActions, (std::vector<std::pair<int32_t, EntityId>>{{11, EntityId::nlTomatoKitchen}}));
    EXPECT_TRUE(play.ctx->hands()->Has(ItemId::nlTomatoMeatballs));
}

TEST(ActionUtilsTest, AChainBuiltWrongIsAnError) {
    Play play;
    Scenario::LocalContextPlayer player = play.Player();
    const auto messageOf = [&](const ZevSteps& steps) -> std::string {
        try {
            RunToEntityAndInteractChain chain(player, steps, 0);
        } catch (const Core::Utils::InvalidOperationError& e) {
            return e.what();
        }
        // Returned when nothing is thrown, so a missing error shows up as a plain difference of
        // texts.
        return "no error";
    };
    // Has to come before the cleaner is in hand: what Zev holds is checked first, and once he
    // holds it the same step fails because the laundry takes nothing in.
    EXPECT_EQ(messageOf({Put(EntityId::esLaundry, ItemId::esCleaner)}),
              "Zev should hold esCleaner to consume item using esLaundry");
    play.Hold(ItemId::esCleaner);
    EXPECT_EQ(messageOf({Put(EntityId::esLaundry, ItemId::esCleaner)}),
              "Cannot interact with esLaundry to put esCleaner to consume");
    EXPECT_EQ(messageOf({Take(EntityId::esLaundry, ItemId::esCoffee)}), "Cannot interact with esLaundry to get esCoffee");
}

TEST(ActionUtilsTest, TwoTakesAtAKitchenFollowTheHandItWorksOnFirst) {
    ContextStaticImpl::Values v = ActionFixtures::ActionLevel();
    v.entities.push_back(std::make_shared<Entities::TransformEntity>(
        EntityId::llSangriaPot, At(20), std::nullopt,
        Entities::TransformPairs({{ItemId::esCoffee, ItemId::llSangria}, {ItemId::esSandwich, ItemId::llPaella}}), 3));
    Play play(v);
    play.Hold(ItemId::esCoffee);    // left
    play.Hold(ItemId::esSandwich);  // right
    Scenario::LocalContextPlayer player = play.Player();
    // The kitchen turns the left hand's coffee first, so the paella (from the
    // right hand's sandwich) is taken second.
    const RunToEntityAndInteractChain chain(
        player, {Take(EntityId::llSangriaPot, ItemId::llPaella), Take(EntityId::llSangriaPot, ItemId::llSangria)}, 0);
    EXPECT_FALSE(chain.failed());
    EXPECT_TRUE(play.ctx->hands()->HasBoth(ItemId::llSangria, ItemId::llPaella));
    EXPECT_EQ(chain.zevActions.size(), 2u);
}
