/*
 * Checks the fixed data of a level: place lists, colours, prices, order timings and station
 * lookups, all answered by a context that MakeStatic builds from a set of values. Most tests take
 * SmallLevel, change a few fields and build a context from the result, so a field must be changed
 * before the call that builds it. Bad input shows up at two moments: some of it fails while the
 * context is built, the rest when a lookup misses its key. Timings are the part that is replaced
 * on a context already built.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "FakeStations.h"
#include "PlanningFixtures.h"
#include "foundation/core/log/Errors.h"

using namespace Model::Director;
using PlanningFixtures::At;
using PlanningFixtures::FakeStation;
using PlanningFixtures::MakeStatic;
using PlanningFixtures::SmallLevel;
using Scenario::GuestSpecialOrder;
using Upgrades::UpgradeId;
using S = GuestTimerState;

namespace {

// Catches by the base class and puts the concrete type's name in front, so a test can tell an
// ArgumentError from a plain GameError. An exception outside that family is not caught here and
// fails the test.
std::string FailureOf(const std::function<void()>& lookup) {
    try {
        lookup();
    } catch (const Core::Utils::GameError& e) {
        return std::string(e.TypeName()) + ": " + e.what();
    }
    return "no failure";
}

EntityPtr Station(EntityId id, std::vector<ItemId> produces, std::vector<ItemId> consumes = {}) {
    return std::make_shared<const FakeStation>(id, std::move(produces), std::move(consumes));
}

}  // namespace

TEST(ContextStatic, PlaceListsAndColours) {
    const auto stat = MakeStatic();
    // The comparison includes order: rooms come first, then seat 20, then capsule 10.
    EXPECT_EQ(stat->placeIds(), (std::vector<int32_t>{1, 2, 3, 20, 10}));
    EXPECT_EQ(stat->checkinablePlaceIds(), (std::vector<int32_t>{1, 2, 3, 10}));
    EXPECT_EQ(stat->orderablePlaceIds(), (std::vector<int32_t>{1, 2, 3, 20}));
    EXPECT_EQ(stat->roomIds(), (std::vector<int32_t>{1, 2, 3}));
    EXPECT_EQ(stat->checkinablePlaceCount(), 4);
    EXPECT_EQ(stat->roomColorNum(), 3);
    // IsRoom covers more than roomIds: capsule 10 is missing from that list but still counts,
    // while seat 20 does not.
    EXPECT_TRUE(stat->IsRoom(10));
    EXPECT_FALSE(stat->IsRoom(20));
    EXPECT_EQ(stat->GetRoomColor(2), 1);
    // Three rooms give two colours, so a shared colour is listed once. Colour 2 belongs to the
    // capsule and is offered just for the capsule order.
    EXPECT_EQ(stat->GetRoomColorsBySpecialOrder(std::nullopt), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(stat->GetRoomColorsBySpecialOrder(GuestSpecialOrder::luggage), (std::vector<int32_t>{0, 1}));
    EXPECT_EQ(stat->GetRoomColorsBySpecialOrder(GuestSpecialOrder::sleepCapsule), (std::vector<int32_t>{2}));
}

TEST(ContextStatic, RoomAndCapsulePricesByTimerAndColourMatch) {
    auto values = SmallLevel();
    const auto stat = MakeStatic(values);
    // Colour prices 10, 20, 30; room add-ons 0, -2, -4; capsule add-ons 0, -1, -3; bonus 3.
    EXPECT_EQ(stat->GetRoomPrice(1, S::yellow, true), 11);
    // Without a match the bonus is left out: 10 - 2 = 8. Room 2 on red with a match gives 20 - 4 +
    // 3 = 19.
    EXPECT_EQ(stat->GetRoomPrice(1, S::yellow, false), 8);
    EXPECT_EQ(stat->GetRoomPrice(2, S::red, true), 19);
    // The sum is 11 + 8, so the colour bonus is counted once over check-in and check-out, not
    // twice.
    EXPECT_EQ(stat->GetCheckInPlusCheckOutCoins(1, S::yellow, true), 19);
    EXPECT_EQ(stat->GetSleepCapsulePrice(10, S::red), 27);

    // With colours off the match flag has no effect, but the price of the room's colour still
    // applies: 10 - 2 = 8, and 8 + 8 = 16 for both payments.
    values.roomColorsEnabled = false;
    const auto colourless = MakeStatic(values);
    EXPECT_EQ(colourless->GetRoomPrice(1, S::yellow, true), 8);
    EXPECT_EQ(colourless->GetCheckInPlusCheckOutCoins(1, S::yellow, true), 16);

    // The cast makes a timer state past the last one, for which the three-entry add-on table has
    // no value.
    EXPECT_THROW(stat->GetRoomPrice(1, static_cast<S>(3), false), Core::Utils::ArgumentOutOfRangeError);
    // The capsule has colour 2, which lies past the end of a two-entry price list.
    values.checkinableColorPrices = {10, 20};
    EXPECT_THROW(MakeStatic(values)->GetSleepCapsulePrice(10, S::green), Core::Utils::ArgumentOutOfRangeError);
}

TEST(ContextStatic, OrderTimingOfRoomsCapsulesAndSeats) {
    const auto stat = MakeStatic();
    EXPECT_EQ(stat->GetPlaceOrderTiming(20), GuestTimerDurations(110, 80, 50));
    EXPECT_EQ(stat->GetPlaceOrderTiming(2), GuestTimerDurations(120, 80, 50));
    // A capsule has a colour, so it is asked for its colour's room order.
    EXPECT_EQ(stat->GetPlaceOrderTiming(10), stat->timings().RoomOrder(2));
}

TEST(ContextStatic, StationsByIdAndByItem) {
    auto values = SmallLevel();
    // The order of this list matters, because coffee is produced by two of the stations.
    values.entities = {
        Station(EntityId::esLaundry, {ItemId::esCleaner}),
        Station(EntityId::esCoffeeMaker, {ItemId::esCoffee}, {ItemId::esCleaner}),
        Station(EntityId::esSandwichMaker, {ItemId::esCoffee, ItemId::esSandwich}),
    };
    const auto stat = MakeStatic(values);
    EXPECT_EQ(stat->entities().size(), 3u);
    // Compares pointers: the context hands back the very station it was given, not a copy.
    EXPECT_EQ(stat->GetEntity(EntityId::esCoffeeMaker), values.entities[1]);
    // The later station wins an item.
    EXPECT_EQ(stat->GetEntityByItemProduced(ItemId::esCoffee), values.entities[2]);
    // Produced and consumed items are looked up separately: the laundry makes the cleaner, but
    // this query finds the coffee maker that uses it.
    EXPECT_EQ(stat->GetEntityByItemConsumed(ItemId::esCleaner), values.entities[1]);
    EXPECT_TRUE(stat->HasEntity(EntityId::esLaundry));
    EXPECT_FALSE(stat->HasEntity(EntityId::llKitchen));
    EXPECT_TRUE(stat->IsItemAvailable(ItemId::esSandwich));
    EXPECT_TRUE(stat->IsItemAvailable(ItemId::esCleaner));
    EXPECT_FALSE(stat->IsItemAvailable(ItemId::llPaella));
}

TEST(ContextStatic, ItemServiceAndUpgradePrices) {
    auto values = SmallLevel();
    values.coinsForUpgrade = {{UpgradeId::esCoffee, 12},
                              {UpgradeId::bcMulledWine, 20},
                              {UpgradeId::bcIngredientsWine, 7},
                              {UpgradeId::riSouvenirRack, 30},
                              {UpgradeId::trCamera, 40}};
    // The three add-on tables differ in each state, so a price computed from the wrong table would
    // not match.
    values.orderPriceAddTimerState = {0, -1, -2};
    values.souvenirRackPriceAddTimerState = {0, -3, -6};
    values.photoAreaPriceAddTimerState = {1, -4, -8};
    const auto stat = MakeStatic(values);
    // 12 - 2 = 10. For the cake below, the add-on is taken once for the whole item and not per
    // part: 20 + 7 - 1 = 26.
    EXPECT_EQ(stat->GetCoinsForItem(ItemId::esCoffee, S::red), 10);
    // Made of two priced parts.
    EXPECT_EQ(stat->GetCoinsForItem(ItemId::bcMulledWineCake, S::yellow), 26);
    EXPECT_EQ(stat->GetCoinsForUpgrade(UpgradeId::trCamera), 40);
    EXPECT_EQ(stat->GetCoinsForSouvenir(UpgradeId::riSouvenirRack, S::yellow), 27);
    EXPECT_EQ(stat->GetCoinsForPhoto(UpgradeId::trCamera, S::green), 41);
}

TEST(ContextStatic, MissingKeysFailWithTheTableName) {
    auto values = SmallLevel();
    // Just one part of the mulled wine cake has a price, so that lookup gets past the first part
    // and its message names the second part, not the cake.
    values.coinsForUpgrade = {{UpgradeId::bcMulledWine, 20}};
    const auto stat = MakeStatic(values);
    // The expected text depends on the caller: a missing upgrade price is reported under the
    // table's name for items and upgrades, but under the method's name for souvenirs and photos.
    const std::vector<std::pair<std::function<void()>, std::string>> cases = {
        {[&] { stat->GetRoomColor(20); }, "GameError: Key 20 not found in roomColors"},
        {[&] { stat->GetPlaceGuestPos(7); }, "GameError: Key 7 not found in placeGuestPositions"},
        {[&] { stat->GetPlaceCleaningPos(7); }, "GameError: Key 7 not found in roomCleaningPositions"},
        {[&] { stat->GetPlaceDeliveryPos(7); }, "GameError: Key 7 not found in placeDeliveryPositions"},
        {[&] { stat->GetQueuePos(QueueOrderType::llTaxi); }, "GameError: Key llTaxi not found in queuePositions"},
        {[&] { stat->GetEntity(EntityId::esLaundry); }, "ArgumentError: No entity esLaundry in context"},
        {[&] { stat->GetEntityByItemProduced(ItemId::esCoffee); },
         "ArgumentError: No entity by item produced esCoffee in context"},
        {[&] { stat->GetEntityByItemConsumed(ItemId::esCoffee); },
         "ArgumentError: No entity by item consumed esCoffee in context"},
        {[&] { stat->GetCoinsForUpgrade(UpgradeId::esCoffee); },
         "GameError: Key esCoffee not found in ContextStatic.coinsForUpgrade"},
        {[&] { stat->GetCoinsForItem(ItemId::bcMulledWineCake, S::green); },
         "GameError: Key bcIngredientsWine not found in ContextStatic.coinsForUpgrade"},
        {[&] { stat->GetCoinsForSouvenir(UpgradeId::riSouvenirRack, S::green); },
         "GameError: Key riSouvenirRack not found in ContextStatic.GetCoinsForSouvenir"},
        {[&] { stat->GetCoinsForPhoto(UpgradeId::trCamera, S::green); },
         "GameError: Key trCamera not found in ContextStatic.GetCoinsForPhoto"},
    };
    for (const auto& [lookup, message] : cases) EXPECT_EQ(FailureOf(lookup), message);
}

TEST(ContextStatic, ALevelMustHaveColouredCheckinablePlaces) {
    auto noPlaces = SmallLevel();
    // All three fields are emptied together, so no checkinable place and no colour is left.
    noPlaces.roomIds = {};
    noPlaces.checkinablePlaceOnlyIds = {};
    noPlaces.checkinableColors = {};
    EXPECT_EQ(FailureOf([&] { MakeStatic(noPlaces); }), "InvalidOperationError: Sequence contains no elements");

    auto uncoloured = SmallLevel();
    // Room 4 has no colour entry, and this already fails while the context is built, before any
    // lookup.
    uncoloured.roomIds = {1, 2, 3, 4};
    EXPECT_EQ(FailureOf([&] { MakeStatic(uncoloured); }), "GameError: Key 4 not found in checkinableColors");

    auto noProvider = SmallLevel();
    noProvider.guestSpecialOrders = nullptr;
    EXPECT_THROW(MakeStatic(noProvider), Core::Utils::NullReferenceError);
}

TEST(ContextStatic, TimingsCanBeReplacedDuringTheLevel) {
    const auto stat = MakeStatic();
    // The timings are read from the context again after the update, and the same run of 8 units
    // drops from 10 ticks to 5.
    EXPECT_EQ(stat->timings().ZevRunTime(At(0), At(8)), 10);
    PlanningFixtures::TimingsSetup boosted;
    boosted.boosters.speedBooster = true;
    stat->UpdateTimings(PlanningFixtures::MakeTimings(boosted));
    EXPECT_EQ(stat->timings().ZevRunTime(At(0), At(8)), 5);
    // Null is refused with an exception, so timings cannot be cleared this way.
    EXPECT_THROW(stat->UpdateTimings(nullptr), Core::Utils::NullReferenceError);
}
