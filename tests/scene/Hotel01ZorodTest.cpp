/*
 * Loads the scene of hotel 1 and checks what its hotel class tells the level logic: which stations
 * and orders exist, where the stations stand, how fast they work and which features the hotel
 * lacks. Most tests take the recommended upgrades of a level, hand them to the hotel and compare
 * the entities or items that come back. The scene is loaded anew for each test, so a test may move
 * its objects.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HotelDesignCases.h"
#include "HotelSceneFixture.h"
#include "data/tables/LevelMetas.h"
#include "data/tables/Upgrades.h"
#include "foundation/core/Random.h"
#include "level/planning/entities/factory/FactoryEntity.h"
#include "level/planning/entities/providers/ManualProviderEntity.h"
#include "scene/hotels/Hotel_01_Zorod.h"

using HotelDesignCases::IdsOf;
using Model::Director::EntityId;
using Model::Director::ItemId;
using Model::Director::QueueOrderType;
using Model::Director::Entities::FactoryEntity;
using Model::Director::Entities::ManualProviderEntity;
using Model::Director::Upgrades::ActiveUpgrades;
using Model::Director::Upgrades::UpgradeId;
using Model::GameData::Upgrades;
using Model::Game::ActiveBoosters;
using World::Hotel::Hotels::Hotel_01_Zorod;

namespace {

class Hotel01ZorodTest : public HotelSceneTest {
protected:
    // A cast to a reference throws when the scene holds another hotel class, so SetUp fails at
    // once and no test runs with a null pointer.
    void SetUp() override { hotel = &dynamic_cast<Hotel_01_Zorod&>(LoadHotel(1)); }

    // The upgrades recommended for a level of hotel 1, used as a realistic player's state at that
    // level.
    static ActiveUpgrades Recommended(int levelNum) { return ActiveUpgrades(Upgrades::GetRecommendUpgrades(1, levelNum)); }

    Hotel_01_Zorod* hotel = nullptr;
};

}  // namespace

TEST_F(Hotel01ZorodTest, NoLayoutForAQueueKindTheHotelLacks) {
    EXPECT_EQ(hotel->GetQueueInfo(QueueOrderType::llTaxi), nullptr);
    // The map must have no entry at all for the missing kind, not an entry with an empty list.
    EXPECT_FALSE(hotel->GetQueuePositions().contains(QueueOrderType::llTaxi));
}

TEST_F(Hotel01ZorodTest, PathCheckNamesAnUnreachableStation) {
    // Moves the laundry's stand point far off, where no path leads.
    hotel->laundry->standPoint->SetPosition({40, 40, 0});
    Platform::LogCapture log;
    hotel->ValidateAllPaths(*distances);
    // Exactly one error: the moved station is reported once, and the other points still pass.
    ASSERT_EQ(log.Lines(Platform::LogLevel::error).size(), 1u);
    EXPECT_TRUE(log.Contains("Invalid path position for laundry"));
}

TEST_F(Hotel01ZorodTest, StationsAndOrdersGrowWithTheRecommendedUpgrades) {
    struct Case {
        int level;
        std::vector<EntityId> entities;
        std::vector<ItemId> orders;
    } cases[] = {
        {1, {EntityId::esLaundry}, {}},
        {3, {EntityId::esLaundry, EntityId::esCoffeeMaker}, {ItemId::esCoffee}},
        {9, {EntityId::esLaundry, EntityId::esCoffeeMaker, EntityId::esSandwichMaker}, {ItemId::esCoffee, ItemId::esSandwich}},
        {45, {EntityId::esLaundry, EntityId::esCoffeeMaker, EntityId::esSandwichMaker}, {ItemId::esCoffee, ItemId::esSandwich}},
    };
    // Level 1 has the laundry but nothing for guests to order, as its cleaner is not an order
    // item. Level 45 expects the same as level 9: the later upgrades add no station or order.
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const ActiveUpgrades upgrades = Recommended(c.level);
        const auto entities = hotel->CreateEntities(upgrades, ActiveBoosters{});
        EXPECT_EQ(IdsOf(entities), c.entities);
        EXPECT_EQ(hotel->GuestOrderItems(upgrades), c.orders);
        // The laundry comes first at each of these levels; the next test also relies on this
        // order.
        EXPECT_EQ(entities[0]->ProducesItems(), std::vector{ItemId::esCleaner});
    }
}

TEST_F(Hotel01ZorodTest, StationsStandAtTheirViewsWithTheirUpgradeRowsThroughTheBoosters) {
    const ActiveUpgrades upgrades = Recommended(45);
    // The expected slots and times are read from the same upgrades that the hotel receives, so a
    // change in the balance tables does not break the test.
    const auto& coffeeRow = upgrades.Get(UpgradeId::esCoffeeMaker);
    const auto& sandwichRow = upgrades.Get(UpgradeId::esSandwichMaker);
    for (bool timerBooster : {false, true}) {
        SCOPED_TRACE(timerBooster ? "timer booster" : "no booster");
        // The other two boosters are on in both passes, so a difference in times can only come
        // from the timer booster.
        const auto entities = hotel->CreateEntities(upgrades, ActiveBoosters{true, timerBooster, true});
        ASSERT_EQ(entities.size(), 3u);
        EXPECT_EQ(entities[0]->pos(), hotel->laundry->standPoint->position());
        // The laundry has no check position, while the other two stations take theirs from their
        // views.
        EXPECT_FALSE(entities[0]->checkPos());
        EXPECT_EQ(entities[1]->pos(), hotel->coffeeMaker->standPoint->position());
        EXPECT_EQ(entities[1]->checkPos(), hotel->coffeeMaker->checkPosition->position());
        EXPECT_EQ(entities[2]->checkPos(), hotel->sandwichMaker->checkPosition->position());

        // The casts check the kind as well: the coffee maker is a factory with slots, the sandwich
        // maker a manual provider. Either throws if the kind is wrong.
        const auto& coffee = dynamic_cast<const FactoryEntity&>(*entities[1]);
        EXPECT_EQ(coffee.itemId(), ItemId::esCoffee);
        EXPECT_EQ(coffee.slots(), coffeeRow.slots);
        // The timer booster halves the working time: a row of 4 would give 2.
        EXPECT_EQ(coffee.time(), timerBooster ? coffeeRow.time / 2 : coffeeRow.time);
        const auto& sandwich = dynamic_cast<const ManualProviderEntity&>(*entities[2]);
        EXPECT_EQ(sandwich.itemId(), ItemId::esSandwich);
        EXPECT_EQ(sandwich.time(), timerBooster ? sandwichRow.time / 2 : sandwichRow.time);
    }
}

TEST_F(Hotel01ZorodTest, NoGuestGetsASpecialOrderAndNothingIsDrawn) {
    struct Case {
        int level, guests, startGuests;
        bool secondChance;
    } cases[] = {{1, 3, 1, false}, {20, 12, 2, false}, {45, 4, 0, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const auto provider = hotel->GuestSpecialOrders(Recommended(c.level), *Model::Level::LevelMetas::Get(1, c.level));
        // Two generators with the same seed yield the same numbers. If preparing the orders drew
        // even one from the first, the two would be out of step and the comparison below would be
        // expected to fail. This matters because a stray draw would shift each later random choice
        // made with that generator.
        Core::Utils::Random random(7), untouched(7);
        EXPECT_TRUE(provider->PrepareSpecialOrders(random, c.guests, c.secondChance, c.startGuests).empty());
        EXPECT_EQ(random.Next(1000), untouched.Next(1000));
    }
}

TEST_F(Hotel01ZorodTest, DesignAnswers) {
    EXPECT_EQ(hotel->UpgradeIdsForItemPrice(), (std::vector{UpgradeId::esRoom, UpgradeId::esCoffee, UpgradeId::esSandwich}));
    EXPECT_EQ(hotel->RoomToUpgrade(4), UpgradeId::esRoom);
    // Room 4 still has an upgrade and 5 has none; the answer is then an empty optional, not an
    // error.
    EXPECT_EQ(hotel->RoomToUpgrade(5), std::nullopt);

    const auto info = hotel->GetEntityInfo();
    // The optional fields are joined with "or", so a single one that is set fails the check: this
    // hotel has no taxi, photo area, souvenirs, luggage or conveyor.
    EXPECT_FALSE(info.taxiQueueOrderType || info.taxiUpgradeId || info.photoAreaQueueOrderType ||
                 info.photoAreaUpgradeId || info.souvenirQueueOrderType || info.souvenirRackUpgradeId ||
                 info.luggageRackEntityId || info.luggageUpgradeId || info.conveyorEntityId);
    EXPECT_TRUE(info.conveyorConsumeItems.empty() && info.conveyorProduceItems.empty());
    EXPECT_TRUE(info.valetParkingPositions.carSpawnPath.empty());
}
