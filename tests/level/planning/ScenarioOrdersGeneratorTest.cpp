/*
 * Prepares the item lists of a level's guests with ScenarioOrdersGenerator and checks how a fixed
 * number of orders is split among ordinary guests, side guests, sleepers and food orders. A Level
 * describes the few values that vary, and constructing a Planned does all the work, so tests just
 * read the finished lists and the generator's counters. List positions, the keys of the specials
 * map and orderIndices are the same zero-based guest index.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <vector>

#include "foundation/core/IntRange.h"
#include "foundation/core/Random.h"
#include "level/planning/scenario/ScenarioOrdersGenerator.h"
#include "level/planning/scenario/ScenarioState.h"
#include "ActionFixtures.h"

using namespace Model::Director;
using ActionFixtures::Play;
using Core::Utils::IntRange;
using Core::Utils::Random;
using Model::Director::Scenario::GuestSpecialOrder;
using Model::Director::Scenario::ScenarioOrdersGenerator;
using Model::Director::Scenario::ScenarioState;

namespace {

// Tests fill this by position, so the order of the fields matters: Level{4, 3, {0, 0}, 2, {5, 5}}
// means 4 guests, 3 orders, no sleepers, 2 side guests and 5 side guest orders. A field inserted
// in the middle would silently shift the later values.
struct Level {
    int32_t guests = 10;
    int32_t orders = 12;
    IntRange sleepers{0, 0};
    int32_t sideGuests = 0;
    IntRange sideGuestOrders{0, 0};
    IntRange foodOrders{0, 0};
};

ContextStaticImpl::Values LevelValues(const Level& level, std::vector<ItemId> food) {
    ContextStaticImpl::Values v = ActionFixtures::ActionLevel();
    v.maxGuests = level.guests;
    v.orders = level.orders;
    v.sleepers = level.sleepers;
    v.sideGuests = level.sideGuests;
    v.sideGuestOrders = level.sideGuestOrders;
    v.foodOrders = level.foodOrders;
    v.foodOrderItems = std::move(food);
    return v;
}

// The orders of a level planned from a seed.
struct Planned {
    Planned(const Level& level, const std::map<int32_t, GuestSpecialOrder>& specials, int32_t seed,
            std::vector<ItemId> food = {})
        : play(LevelValues(level, std::move(food))),
          random(seed),
          state(play.ctx, random),
          generator(*play.cs, state, random),
          lists(generator.PrepareGuestOrderTypes(specials)) {}

    // Members are built in this order, whatever the initialiser list says: state needs play and
    // random, generator needs all three, and lists is the result of calling generator. Moving a
    // declaration would use a member before it is constructed.
    Play play;
    Random random;
    ScenarioState state;
    ScenarioOrdersGenerator generator;
    InitialGuestLists<std::vector<ItemId>> lists;
};

std::size_t TotalOrders(const std::vector<std::vector<ItemId>>& lists) {
    std::size_t total = 0;
    for (const auto& list : lists) total += list.size();
    return total;
}

}  // namespace

TEST(ScenarioOrdersGeneratorTest, EveryOrderingGuestOrdersBeforeAnyOrdersTwice) {
    const std::map<int32_t, GuestSpecialOrder> capsules{{3, GuestSpecialOrder::sleepCapsule},
                                                        {7, GuestSpecialOrder::sleepCapsule}};
    for (int32_t seed = 1; seed <= 20; ++seed) {
        // Two capsule guests leave 8 that may order. If 3 sleepers are drawn, 5 guests get one
        // order each and the remaining 7 of the 12 are spread as extras.
        const Planned p(Level{10, 12, {0, 9}}, capsules, seed);
        ASSERT_EQ(p.lists.guests.size(), 10u);
        EXPECT_TRUE(p.lists.guests[3].empty());
        EXPECT_TRUE(p.lists.guests[7].empty());
        EXPECT_EQ(TotalOrders(p.lists.guests), 12u);
        // 8 may order: the sleepers' range 0..9 is held to 0..7.
        EXPECT_LE(p.generator.sleepers, 7);
        EXPECT_EQ(p.generator.orderIndices.size(), static_cast<std::size_t>(8 - p.generator.sleepers));
        for (int32_t index : p.generator.orderIndices) EXPECT_FALSE(p.lists.guests[static_cast<std::size_t>(index)].empty());
    }
}

TEST(ScenarioOrdersGeneratorTest, TooFewOrdersMakeSleepersWhateverTheLevelSays) {
    const Planned p(Level{10, 6, {0, 0}}, {}, 3);
    // Six orders serve at most six of ten guests, so 10 - 6 = 4 sleep although the level's range
    // is 0..0.
    EXPECT_EQ(p.generator.sleepers, 4);
    EXPECT_EQ(TotalOrders(p.lists.guests), 6u);

    // Every order went to the side guests: nobody else orders.
    const Planned side(Level{4, 3, {0, 0}, 2, {5, 5}}, {}, 3);
    // The side guests ask for 5 orders but the level has 3, so they take all 3 and the four
    // ordinary guests are left with none.
    EXPECT_EQ(side.generator.sleepers, 4);
    EXPECT_EQ(TotalOrders(side.lists.guests), 0u);
    EXPECT_EQ(TotalOrders(side.lists.sideGuests), 3u);
}

TEST(ScenarioOrdersGeneratorTest, SideGuestsEachOrderOnceBeforeExtraOrders) {
    // Of 8 orders, 5 go to the two side guests, one each and then 3 extras, which leaves 3 for the
    // ordinary guests.
    const Planned p(Level{4, 8, {0, 0}, 2, {5, 5}}, {}, 8);
    ASSERT_EQ(p.lists.sideGuests.size(), 2u);
    EXPECT_GE(p.lists.sideGuests[0].size(), 1u);
    EXPECT_GE(p.lists.sideGuests[1].size(), 1u);
    EXPECT_EQ(TotalOrders(p.lists.sideGuests), 5u);
    EXPECT_EQ(TotalOrders(p.lists.guests), 3u);
}

TEST(ScenarioOrdersGeneratorTest, FoodOrdersComeFirstAndExactlyAsOftenAsDrawn) {
    for (int32_t seed = 1; seed <= 10; ++seed) {
        const Planned p(Level{5, 6, {0, 0}, 0, {0, 0}, {2, 2}}, {}, seed, {ItemId::esSandwich});
        std::size_t sandwiches = 0;
        for (const auto& list : p.lists.guests) sandwiches += static_cast<std::size_t>(std::count(list.begin(), list.end(), ItemId::esSandwich));
        EXPECT_EQ(sandwiches, 2u);
        // Food items are taken out of the common items. Otherwise an ordinary draw could add a
        // third sandwich and break the exact count.
        EXPECT_EQ(p.generator.commonGuestOrderItems, std::vector<ItemId>{ItemId::esCoffee});
        // The first two guests drawn to order get the food.
        EXPECT_EQ(p.lists.guests[static_cast<std::size_t>(p.generator.orderIndices[0])].front(), ItemId::esSandwich);
        EXPECT_EQ(p.lists.guests[static_cast<std::size_t>(p.generator.orderIndices[1])].front(), ItemId::esSandwich);
    }
    // Food that guests of the level never order is never drawn.
    const Planned none(Level{5, 6, {0, 0}, 0, {0, 0}, {2, 2}}, {}, 1, {ItemId::llPaella});
    // The level's range asks for 2 food orders, but with no item left to serve them the count
    // drops to 0.
    EXPECT_EQ(none.generator.foodOrders, 0);
}

TEST(ScenarioOrdersGeneratorTest, LuggageGuestsBringTheirBagFirst) {
    const std::map<int32_t, GuestSpecialOrder> luggage{{0, GuestSpecialOrder::luggage}, {1, GuestSpecialOrder::luggage}};
    const Planned p(Level{2, 2, {1, 1}}, luggage, 6);
    // One of the two sleeps; it still asks for its bag.
    for (const auto& list : p.lists.guests) {
        // Calling front() on an empty list is undefined, so an empty one has to end the test here.
        ASSERT_FALSE(list.empty());
        EXPECT_EQ(list.front(), ItemId::guestBagGeneric);
    }
    // The bags come on top of the level's 2 orders: the sleeper has its bag alone (1), the other
    // guest a bag and both orders (3), 4 in total.
    EXPECT_EQ(TotalOrders(p.lists.guests), 4u);
    EXPECT_EQ(std::min(p.lists.guests[0].size(), p.lists.guests[1].size()), 1u);
}

TEST(ScenarioOrdersGeneratorTest, ASecondChanceOrderIsAnyItemOfTheLevel) {
    // Not const like the other levels, because the test goes on drawing from the generator.
    Planned p(Level{5, 6, {0, 0}, 0, {0, 0}, {2, 2}}, {}, 2, {ItemId::esSandwich});
    int32_t food = 0;
    int32_t certain = 0;
    bool sawSandwich = false;
    for (int32_t i = 0; i < 50; ++i) {
        // Both counts passed in are 0 and the sandwich isn't a common item here, yet with true as
        // the last argument it can still be drawn. The fixed seed makes the 50 draws repeatable.
        const auto item = p.generator.NextRandomOrderType(food, certain, true);
        ASSERT_TRUE(item);
        sawSandwich |= *item == ItemId::esSandwich;
    }
    EXPECT_TRUE(sawSandwich);
}
