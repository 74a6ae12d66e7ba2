/*
 * Checks which guest indices the special order providers pick and how many random draws they use.
 * The number of draws matters because an extra one shifts every later number from the same source.
 * Random can be copied with its state, so a test keeps a copy from before the call, or replays the
 * expected draws on a second source, and then compares the two.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "foundation/core/Random.h"
#include "foundation/core/RandomUtils.h"
#include "foundation/core/log/Errors.h"
#include "level/planning/model/special/AllSpecialOrders.h"
#include "level/planning/model/special/MinMaxSpecialOrders.h"
#include "level/planning/model/special/NoSpecialOrders.h"

using namespace Model::Director;
using Core::Utils::IntRange;
using Core::Utils::Random;
using Scenario::GuestSpecialOrder;
using Orders = std::map<int32_t, GuestSpecialOrder>;

namespace {

// The source after `draws` further samples of a copy made before the call.
Random Advanced(Random copy, int draws) {
    // Works on a copy, so the caller's snapshot stays where it was.
    for (int i = 0; i < draws; ++i) copy.Next(1000);
    return copy;
}

// Both sources are taken by value, so comparing them doesn't advance the caller's. Four equal
// numbers from a wide range are taken as the same state.
bool SameState(Random a, Random b) {
    for (int i = 0; i < 4; ++i) {
        if (a.Next(1 << 30) != b.Next(1 << 30)) return false;
    }
    return true;
}

int Count(const Orders& orders, GuestSpecialOrder order) {
    int n = 0;
    for (const auto& [index, o] : orders) n += o == order ? 1 : 0;
    return n;
}

}  // namespace

TEST(SpecialOrders, NoneAndAllDrawNothing) {
    struct Case {
        bool forSecondChance;
        bool includeSecondChance;
        int expected;
    };
    // A provider gives nothing in one case only: the call is for second chance guests and the
    // provider doesn't include them.
    for (const Case& c : std::vector<Case>{{false, false, 4}, {false, true, 4}, {true, true, 4}, {true, false, 0}}) {
        Random random(7);
        const Random before = random;
        const Orders orders =
            AllSpecialOrders(GuestSpecialOrder::taxi, c.includeSecondChance).PrepareSpecialOrders(random, 4, c.forSecondChance, 0);
        EXPECT_EQ(static_cast<int>(orders.size()), c.expected);
        EXPECT_EQ(Count(orders, GuestSpecialOrder::taxi), c.expected);
        // The map is empty in the last case, where begin() must not be dereferenced.
        if (c.expected == 4) {
            EXPECT_EQ(orders.begin()->first, 0);
        }
        EXPECT_TRUE(SameState(random, before));
    }

    Random random(7);
    const Random before = random;
    EXPECT_TRUE(NoSpecialOrders().PrepareSpecialOrders(random, 5, false, 0).empty());
    // The range demands 2, but a call for second chance guests returns nothing here and doesn't
    // even draw the count.
    EXPECT_TRUE(MinMaxSpecialOrders(GuestSpecialOrder::frozen, IntRange(2, 2), false)
                    .PrepareSpecialOrders(random, 5, true, 0)
                    .empty());
    EXPECT_TRUE(SameState(random, before));
}

TEST(SpecialOrders, MinMaxGivesACountInTheRangeToDistinctGuests) {
    const MinMaxSpecialOrders provider(GuestSpecialOrder::frozen, IntRange(2, 4), false);
    for (int32_t seed = 1; seed <= 30; ++seed) {
        Random random(seed);
        const Orders orders = provider.PrepareSpecialOrders(random, 10, false, 0);
        // The guest index is the map's key, so the size counts different guests and a guest picked
        // twice would lower it.
        EXPECT_GE(orders.size(), 2u);
        EXPECT_LE(orders.size(), 4u);
        for (const auto& [index, order] : orders) {
            EXPECT_GE(index, 0);
            EXPECT_LT(index, 10);
            EXPECT_EQ(order, GuestSpecialOrder::frozen);
        }
    }
}

TEST(SpecialOrders, MinMaxDrawsTheCountsThenTheGuestsAndFillsTheRangesInOrder) {
    // One draw per range, then one per chosen guest; the first chosen guests get
    // the first range's order.
    const MinMaxSpecialOrders provider({{GuestSpecialOrder::sleepCapsule, IntRange(2, 2)},
                                        {GuestSpecialOrder::luggage, IntRange(5, 5)}},
                                       false);
    // With 3 guests the capsules take the first two drawn, and luggage, which asks for 5, gets the
    // single one left.
    for (int32_t seed : {3, 11, 12345}) {
        Random random(seed);
        const Orders orders = provider.PrepareSpecialOrders(random, 3, false, 0);

        Random replay(seed);
        // The upper bound is exclusive, so 2..2 is drawn as Next(2, 3). A range with one possible
        // value still uses up a draw, which the replay has to repeat.
        replay.Next(2, 3);
        replay.Next(5, 6);
        // Must follow both count draws. The order of the selection decides who gets which special
        // order, so it isn't sorted.
        std::vector<int32_t> drawn = Core::Utils::RandomUtils::SelectRandomItems(replay, 3, 3).ToVector();
        ASSERT_EQ(drawn.size(), 3u);
        EXPECT_EQ(orders.at(drawn[0]), GuestSpecialOrder::sleepCapsule);
        EXPECT_EQ(orders.at(drawn[1]), GuestSpecialOrder::sleepCapsule);
        EXPECT_EQ(orders.at(drawn[2]), GuestSpecialOrder::luggage);
        EXPECT_TRUE(SameState(random, replay));
    }

    // With two guests the first range takes both; the second range draws nothing.
    Random random(5);
    const Random before = random;
    const Orders orders = provider.PrepareSpecialOrders(random, 2, false, 0);
    EXPECT_EQ(Count(orders, GuestSpecialOrder::sleepCapsule), 2);
    EXPECT_EQ(Count(orders, GuestSpecialOrder::luggage), 0);
    // Three draws: one for the capsule count and two for the guests.
    EXPECT_TRUE(SameState(random, Advanced(before, 3)));
}

TEST(SpecialOrders, MinMaxCanKeepTheStartGuestsOrdinary) {
    for (int32_t seed = 1; seed <= 10; ++seed) {
        Random random(seed);
        const Orders skipping =
            MinMaxSpecialOrders(GuestSpecialOrder::valetParking, IntRange(3, 3), true).PrepareSpecialOrders(random, 5, false, 4);
        // The last argument makes guests 0 to 3 start guests. Skipping them leaves index 4 alone,
        // so one order is given although the range asks for 3.
        EXPECT_EQ(skipping, (Orders{{4, GuestSpecialOrder::valetParking}}));

        const Orders including =
            MinMaxSpecialOrders(GuestSpecialOrder::valetParking, IntRange(3, 3), false).PrepareSpecialOrders(random, 5, false, 4);
        // With the flag off all five guests can be chosen, and the full 3 are given.
        EXPECT_EQ(including.size(), 3u);
    }
}

TEST(SpecialOrders, MinMaxWithARangeAboveItsMaximumFailsInTheDraw) {
    // The bounds are set one by one so that a minimum above the maximum reaches the provider.
    IntRange broken;
    broken.min = 5;
    broken.max = 3;
    Random random(1);
    // The count would be drawn from 5 up to but not including 4, which the random source rejects
    // by throwing. Eight guests are available, so a lack of guests can't end the call before the
    // draw.
    EXPECT_THROW(MinMaxSpecialOrders(GuestSpecialOrder::photo, broken, false).PrepareSpecialOrders(random, 8, false, 0),
                 Core::Utils::ArgumentOutOfRangeError);
}
