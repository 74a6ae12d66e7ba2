/*
 * Checks the small values that a context holds or hands out: hands, guests, orders and act
 * results. Hands and guests are immutable, so each With call returns a new value, and the tests
 * keep the earlier ones to see that they stay as they were.
 */
#include <gtest/gtest.h>

#include <optional>

#include "PlanningFixtures.h"
#include "foundation/core/log/Errors.h"
#include "level/planning/model/ActResult.h"
#include "level/planning/model/HandsImpl.h"
#include "level/planning/model/guests/OrderImpl.h"

using namespace Model::Director;
using PlanningFixtures::MakeGuest;

TEST(Hands, GrabFillsLeftThenRightAndDropEmptiesLeftFirst) {
    HandsPtr hands = HandsImpl::Create();
    EXPECT_EQ(hands->emptyHandsCount(), 2);
    EXPECT_TRUE(hands->HasEmptyHands(2));
    hands = hands->WithGrabItem(ItemId::esCoffee);
    EXPECT_EQ(hands->left(), ItemId::esCoffee);
    EXPECT_EQ(hands->right(), std::nullopt);
    EXPECT_TRUE(hands->HasEmptyHand());
    EXPECT_FALSE(hands->HasEmptyHands(2));
    hands = hands->WithGrabItem(ItemId::esCoffee);
    EXPECT_EQ(hands->right(), ItemId::esCoffee);
    EXPECT_EQ(hands->emptyHandsCount(), 0);
    EXPECT_FALSE(hands->HasEmptyHand());
    // Asking for zero free hands is valid and holds even when both are full.
    EXPECT_TRUE(hands->HasEmptyHands(0));
    try {
        hands->WithGrabItem(ItemId::esSandwich);
        ADD_FAILURE() << "a third item was grabbed";
    } catch (const Core::Utils::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Cannot grab item esSandwich, all hands are busy");
    }

    // Both hands hold coffee, so this shows which one gives it up: the left is emptied and the
    // right keeps its item.
    const HandsPtr dropped = hands->WithDropOrUseItem(ItemId::esCoffee);
    EXPECT_EQ(dropped->left(), std::nullopt);
    EXPECT_EQ(dropped->right(), ItemId::esCoffee);
    // The old value is unchanged.
    EXPECT_EQ(hands->left(), ItemId::esCoffee);
    try {
        dropped->WithDropOrUseItem(ItemId::esSandwich);
        ADD_FAILURE() << "a missing item was dropped";
    } catch (const Core::Utils::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "No such items in hands: esSandwich");
    }
    // Only counts from 0 to 2 make sense for two hands; anything else throws instead of giving
    // false.
    EXPECT_THROW(hands->HasEmptyHands(3), Core::Utils::ArgumentOutOfRangeError);
    EXPECT_THROW(hands->HasEmptyHands(-1), Core::Utils::ArgumentOutOfRangeError);
}

TEST(Hands, HasBothMeansExactlyThoseTwoInEitherHand) {
    const HandsImpl mixed(ItemId::esSandwich, ItemId::esCoffee);
    EXPECT_TRUE(mixed.HasBoth(ItemId::esCoffee, ItemId::esSandwich));
    EXPECT_TRUE(mixed.HasBoth(ItemId::esSandwich, ItemId::esCoffee));
    // One coffee cannot stand for both items of the pair. Asking for the same item twice needs it
    // in both hands.
    EXPECT_FALSE(mixed.HasBoth(ItemId::esCoffee, ItemId::esCoffee));
    EXPECT_TRUE(HandsImpl(ItemId::esCoffee, ItemId::esCoffee).HasBoth(ItemId::esCoffee, ItemId::esCoffee));
    EXPECT_FALSE(HandsImpl(ItemId::esCoffee, std::nullopt).HasBoth(ItemId::esCoffee, ItemId::esCoffee));
    EXPECT_TRUE(mixed.Has(ItemId::esCoffee));
    EXPECT_FALSE(mixed.Has(ItemId::esCleaner));
}

TEST(Guest, OrdersAreUsedOneByOne) {
    const GuestPtr guest = MakeGuest(3, {ItemId::esCoffee, ItemId::esSandwich}, Scenario::GuestSpecialOrder::luggage);
    EXPECT_EQ(guest->ToString(), "Guest:3");
    EXPECT_EQ(guest->nextOrderItemId(), ItemId::esCoffee);
    const GuestPtr second = guest->WithNextOrderUsed();
    EXPECT_EQ(second->nextOrderItemId(), ItemId::esSandwich);
    EXPECT_EQ(second->id(), 3);
    EXPECT_EQ(second->specialOrder(), Scenario::GuestSpecialOrder::luggage);
    const GuestPtr done = second->WithNextOrderUsed();
    EXPECT_EQ(done->nextOrderItemId(), std::nullopt);
    // Using an order when none is left is allowed and leaves the guest without a next order, so
    // callers need no check first.
    EXPECT_EQ(done->WithNextOrderUsed()->nextOrderItemId(), std::nullopt);
    EXPECT_EQ(guest->nextOrderItemId(), ItemId::esCoffee);
}

TEST(PlanningValues, TextForms) {
    const GuestTimer timer(40, GuestTimerDurations(110, 80, 50));
    // The number in the text is the 40 that the timer was created with; the durations are not
    // shown.
    EXPECT_EQ(OrderImpl(ItemId::llPaella, timer, false).ToString(), "Order[llPaella,40]");
    EXPECT_EQ(OrderImpl(ItemId::llPaella, timer, true).ToString(), "Order[llPaella,40,unwanted]");
    EXPECT_EQ(ActResult{3}.ToString(), "AR[3]");
}
