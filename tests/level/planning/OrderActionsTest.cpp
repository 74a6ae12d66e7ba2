/*
 * Runs single orders, double orders and unwanted orders against a small level and compares the
 * resulting plan with hand-worked tick counts. A test seats guests, moves the clock with TickTo
 * and then executes an action on the player; a successful action leaves its times and sub-orders
 * in its own fields, while the context shows the new clock, coins, likes and hands. A refused
 * action returns a text instead, and the tests compare that text exactly. Times inside an action
 * count from the tick at which it was executed, whereas sub-order times are absolute ticks.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <tuple>
#include <vector>

#include "ActionFixtures.h"
#include "level/planning/actions/DoubleOrderAction.h"
#include "level/planning/actions/GuestUnwantedOrderBgAct.h"
#include "level/planning/actions/OrderAction.h"
#include "level/planning/entities/special/LuggageRackEntity.h"
#include "level/planning/entities/special/LuggageRackState.h"
#include "level/planning/model/ActResult.h"
#include "level/planning/model/guests/Order.h"
#include "level/planning/model/timings/Timings.h"

using namespace Model::Director;
using namespace Model::Director::Actions;
using ActionFixtures::At;
using ActionFixtures::Play;
using PlanningFixtures::MakeGuest;

namespace {

// Gives a text for both sides, so an unexpected success shows up as "succeeded" in a failed
// comparison instead of as a meaningless left value.
std::string ActionFailureOf(const Core::Utils::Either<std::string, ActResult>& outcome) {
    return outcome.IsLeft() ? outcome.left : "succeeded";
}

// Replaces the second entity of the standard action level with a sandwich factory of the given
// slot count. Sharing the delivery points makes the runs to rooms 1 and 3 equally long, which the
// tie-break in the double order test depends on.
ContextStaticImpl::Values SandwichSlots(int32_t slots) {
    ContextStaticImpl::Values v = ActionFixtures::ActionLevel();
    v.entities[1] = std::make_shared<Entities::FactoryEntity>(EntityId::esSandwichMaker, At(12), std::nullopt,
                                                              ItemId::esSandwich, slots, 7);
    // Rooms 1 and 3 are served from the same points.
    v.placeDeliveryPositions[3] = v.placeDeliveryPositions[1];
    return v;
}

// Changes the oven's state directly, so loading it costs Zev no time and needs nothing in his
// hands. The state is const: the put returns a new one, which UpdateEntity stores.
void PutMeatballsInTheOven(Play& play) {
    play.ctx->UpdateEntity(EntityId::nlOven, [](const EntityStatePtr& state) -> EntityStatePtr {
        return std::dynamic_pointer_cast<const Entities::ConveyorState>(state)->WithNewStatePutItem(ItemId::nlMeatballs);
    });
}

}  // namespace

TEST(OrderActionsTest, ZevWaitsUntilTheGuestMayOrderThenMakesAndDeliversTheItem) {
    Play play;
    // In the room from 110, the guest may order from 115.
    play.Seat(1, MakeGuest(1, {ItemId::esCoffee}), 110);
    play.TickTo(100);
    auto player = play.Player();
    OrderAction action(ItemId::esCoffee, 1);
    const auto outcome = action.Execute(player);
    ASSERT_TRUE(outcome.IsRight()) << ActionFailureOf(outcome);
    // The guest may order at 115 and the clock stands at 100, so Zev idles 15 ticks before he sets
    // off.
    EXPECT_EQ(outcome.right.zevIdleTime, 15);
    EXPECT_EQ(action.guestOrderStart, 15);
    // From 115 Zev runs 20 ticks to the coffee maker at x 16 and works 5 ticks.
    EXPECT_EQ(action.makeItemActions->zevActions, (std::vector<std::pair<int32_t, EntityId>>{{15, EntityId::esCoffeeMaker}}));
    // Counted from tick 100: 15 idle + 20 running + 5 working = 40, which is tick 140 on the
    // clock.
    EXPECT_EQ(action.deliveryStart, 40);
    // Then 18 ticks to room 1's nearer point at x 2.
    EXPECT_EQ(play.ctx->time(), 158);
    EXPECT_EQ(play.ctx->zevPos(), At(2));
    EXPECT_EQ(action.subOrder.orderEarliestTime, 115);
    const int32_t green = play.cs->GetPlaceOrderTiming(1).green;
    // The delivery lands at 158. An order opened at 158 - green would be exactly green ticks old
    // by then, so the earliest one still counted as green opens one tick later. The max keeps it
    // from opening before the guest may order at 115.
    EXPECT_EQ(action.subOrder.orderEarliestGreenTime, std::max(115, 140 + 18 - green + 1));
    EXPECT_EQ(play.ctx->coins(), play.cs->GetCoinsForItem(ItemId::esCoffee, GuestTimerState::green));
    EXPECT_EQ(play.ctx->likes(), 1);
    EXPECT_EQ(play.ctx->smiles(), 0);
    EXPECT_FALSE(play.ctx->hands()->Has(ItemId::esCoffee));
    EXPECT_EQ(play.ctx->GetPlace(1)->lastOrderCompleteTime(), 158);
    EXPECT_EQ(action.ToString(), "OrderAction(i:esCoffee, r:1)");
}

TEST(OrderActionsTest, AnEmptyPlaceCannotOrder) {
    Play play;
    auto player = play.Player();
    OrderAction action(ItemId::esCoffee, 2);
    EXPECT_EQ(ActionFailureOf(action.Execute(player)), "Guest cannot order");
    // The refusal comes before any time is spent, so the clock has not moved.
    EXPECT_EQ(play.ctx->time(), 0);
}

TEST(OrderActionsTest, TwoSandwichesFromOneFactoryNeedTwoSlots) {
    for (int32_t slots : {1, 2}) {
        Play play(SandwichSlots(slots));
        play.Seat(1, MakeGuest(1, {ItemId::esSandwich}), 0);
        play.Seat(3, MakeGuest(2, {ItemId::esSandwich}), 0);
        // Both guests reached their rooms at 0 and may order from 5, so at 50 neither holds the
        // action up.
        play.TickTo(50);
        auto player = play.Player();
        DoubleOrderAction action(ItemId::esSandwich, 1, ItemId::esSandwich, 3, 6);
        const auto outcome = action.Execute(player);
        if (slots == 1) {
            EXPECT_EQ(ActionFailureOf(outcome), "Factory must have >= 2 slots");
            // After a refusal the action's fields hold no plan to check.
            continue;
        }
        ASSERT_TRUE(outcome.IsRight()) << ActionFailureOf(outcome);
        // Equal runs: the first order goes first. Both may order at once, so the
        // first order carries the delay.
        EXPECT_TRUE(action.deliver1First);
        // The last argument, 6, is the delay between the two orders. Order 1 moves from 5 to 11,
        // while order 2 keeps its own earliest time of 5.
        EXPECT_EQ(action.subOrder1.orderEarliestTime, 5 + 6);
        EXPECT_EQ(action.subOrder2.orderEarliestTime, 5);
        EXPECT_EQ(play.ctx->likes(), 2);
        EXPECT_EQ(action.ToString(), "DoubleOrderAction(i1:esSandwich, p1:1, i2:esSandwich, p2:3, d:6)");
    }
}

TEST(OrderActionsTest, TwoItemsFromOneConveyorOutputMustBothBeReady) {
    struct Case {
        int32_t slots;
        int32_t ticks;
        bool proceeds;
    };
    // Done at 11 and 21; a conveyor of one slot never holds both.
    for (const Case& c : std::vector<Case>{{2, 15, false}, {2, 25, true}, {1, 25, false}}) {
        // At 15 only the batch finished at 11 is ready, at 25 both are. The refusal reads the same
        // whether a slot is missing or the second item is not done yet, so {2, 15} and {1, 25}
        // expect one text.
        Play play(ActionFixtures::ConveyorLevel(c.slots));
        PutMeatballsInTheOven(play);
        PutMeatballsInTheOven(play);
        play.Seat(1, MakeGuest(1, {ItemId::nlTomatoMeatballs}), 0);
        play.Seat(2, MakeGuest(2, {ItemId::nlTomatoMeatballs}), 0);
        play.TickTo(c.ticks);
        auto player = play.Player();
        DoubleOrderAction action(ItemId::nlTomatoMeatballs, 1, ItemId::nlTomatoMeatballs, 2, 0);
        const auto outcome = action.Execute(player);
        if (c.proceeds) {
            EXPECT_TRUE(outcome.IsRight()) << ActionFailureOf(outcome);
        } else {
            EXPECT_EQ(ActionFailureOf(outcome), "Conveyor must have >= 2 slots") << c.slots << " slots at " << c.ticks;
        }
    }
}

TEST(OrderActionsTest, AnUnwantedOrderOpensAtItsTickAndIsThenDone) {
    Play play;
    play.Seat(1, MakeGuest(1, {ItemId::esCoffee}), 0);
    GuestUnwantedOrderBgAct act(ItemId::esCoffee, 1, 300);
    play.TickTo(298);
    // True means the background act wants further ticks. At 300 it opens the order and returns
    // false, so whoever drives it can drop it.
    EXPECT_TRUE(act.ExecuteTick(*play.ctx));
    play.TickTo(299);
    EXPECT_TRUE(act.ExecuteTick(*play.ctx));
    EXPECT_FALSE(play.ctx->GetPlace(1)->order());
    play.TickTo(300);
    EXPECT_FALSE(act.ExecuteTick(*play.ctx));
    const OrderPtr& order = play.ctx->GetPlace(1)->order();
    ASSERT_TRUE(order);
    EXPECT_TRUE(order->unwanted());
    EXPECT_EQ(order->itemId(), ItemId::esCoffee);
    EXPECT_EQ(order->timer().startTime, 300);
}

TEST(OrderActionsTest, BagsAreCarriedInTheOrderTheyReachedTheRack) {
    ContextStaticImpl::Values v = ActionFixtures::ActionLevel();
    v.entities.push_back(std::make_shared<Entities::LuggageRackEntity>(EntityId::nlLuggageRack, At(-6), std::nullopt));
    v.entityInfo.luggageRackEntityId = EntityId::nlLuggageRack;
    v.entityInfo.luggageUpgradeId = Model::Director::Upgrades::UpgradeId::nlLuggageRack;
    Play play(v);
    for (const auto& [placeId, guestId, dropTime] : std::vector<std::tuple<int32_t, int32_t, int32_t>>{{1, 1, 40}, {2, 2, 30}}) {
        // The guests are booked into their rooms for tick 60, but their luggage counts from the
        // drop time. At 50 they may therefore already ask for their bags. The init captures copy
        // the values, as a lambda cannot capture a structured binding by name before C++20.
        play.ctx->UpdatePlace(placeId, [id = guestId, at = dropTime](const PlacePtr& place) {
            return place->WithCheckingInAndOccupied(MakeGuest(id, {ItemId::guestBagGeneric}), 60, at);
        });
    }
    play.ctx->UpdateEntity(EntityId::nlLuggageRack, [](const EntityStatePtr& state) -> EntityStatePtr {
        // The order of these calls sets the order of the bags: guest 2's bag must go in first to
        // be at the front.
        return std::dynamic_pointer_cast<const Entities::LuggageRackState>(state)->AddBag(2, 30)->AddBag(1, 40);
    });
    play.TickTo(50);
    auto player = play.Player();
    OrderAction first(ItemId::guestBagGeneric, 1);
    EXPECT_EQ(ActionFailureOf(first.Execute(player)), "Next bag is for another guest");

    // Guest 2's bag has been on the rack since 30: no tick is waited, yet the
    // 20 ticks count, negatively.
    OrderAction second(ItemId::guestBagGeneric, 2);
    const auto outcome = second.Execute(player);
    ASSERT_TRUE(outcome.IsRight()) << ActionFailureOf(outcome);
    // Guest 2 could order from 30 and the clock shows 50, so 30 - 50 = -20.
    EXPECT_EQ(outcome.right.zevIdleTime, -20);
    EXPECT_EQ(second.guestOrderStart, -20);
    const auto rack = play.ctx->GetEntityState<Entities::LuggageRackState>(EntityId::nlLuggageRack);
    // Only the front bag was taken, so guest 1, refused above, is now next.
    EXPECT_TRUE(rack->IsNextBagForGuest(1));
}
