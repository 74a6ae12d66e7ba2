/*
 * Checks hotel 3, whose stations feed each other: the pot's mulled wine goes into three side
 * stations, cheese and chicken go through the kitchen, and the fireplace is tied to the firebox.
 * The tests pass upgrade sets to the hotel loaded in SetUp and compare stations, orders and frozen
 * guests with tables, upgrade rows or the level's own meta. Seeded generators make the frozen
 * guest test repeatable.
 */
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "HotelDesignCases.h"
#include "HotelSceneFixture.h"
#include "data/tables/LevelMetas.h"
#include "foundation/core/Random.h"
#include "level/planning/entities/factory/FactoryEntity.h"
#include "level/planning/entities/special/FireplaceEntity.h"
#include "level/planning/entities/storage/StockpileEntity.h"
#include "level/planning/entities/transform/TransformEntity.h"
#include "scene/hotels/Hotel_03_DododudCastle.h"

using namespace HotelDesignCases;
using Model::Director::ItemId;
using Model::Director::QueueOrderType;
using Model::Director::Entities::FactoryEntity;
using Model::Director::Entities::FireplaceEntity;
using Model::Director::Entities::StockpileEntity;
using Model::Director::Entities::TransformEntity;
using Model::Director::Scenario::GuestSpecialOrder;
using Model::Game::ActiveBoosters;
using World::Hotel::Hotels::Hotel_03_DododudCastle;

namespace {

using Pairs = std::vector<std::pair<ItemId, ItemId>>;

class Hotel03DododudCastleTest : public HotelSceneTest {
protected:
    void SetUp() override { hotel = &dynamic_cast<Hotel_03_DododudCastle&>(LoadHotel(3)); }

    Hotel_03_DododudCastle* hotel = nullptr;
};

}  // namespace


TEST_F(Hotel03DododudCastleTest, StationsAndOrdersGrowWithTheRecommendedUpgrades) {
    struct Case {
        std::string name;
        // Whole upgrade sets are kept instead of level numbers, because the last two cases start
        // from a level and then change single tiers. Tier 0 takes an upgrade away: without
        // raclette at level 5 the kitchen still stands, but the cheese storage, the recipe pair
        // and the raclette order are gone.
        ActiveUpgrades upgrades;
        std::vector<EntityId> entities;
        std::vector<ItemId> orders;
        // Input and output of each kitchen recipe. It is compared only where the kitchen is
        // enabled, so the empty list counts for the kitchen without a dish, but is ignored at
        // level 1 and in the case without the pot.
        Pairs kitchenPairs;
    } cases[] = {
        {"level 1", Recommended(3, 1), {EntityId::bcCleaner, EntityId::bcMulledWinePot}, {ItemId::bcMulledWine}, {}},
        {"level 5: the kitchen with raclette only",
         Recommended(3, 5),
         {EntityId::bcCleaner, EntityId::bcMulledWinePot, EntityId::bcCheeseStorage, EntityId::bcKitchen},
         {ItemId::bcMulledWine, ItemId::bcRaclette},
         {{ItemId::bcCheese, ItemId::bcRaclette}}},
        {"level 14: fruits, no fireplace yet",
         Recommended(3, 14),
         {EntityId::bcCleaner, EntityId::bcMulledWinePot, EntityId::bcMulledWineFruits, EntityId::bcCheeseStorage,
          EntityId::bcKitchen},
         {ItemId::bcMulledWine, ItemId::bcMulledWineFruits, ItemId::bcRaclette},
         {{ItemId::bcCheese, ItemId::bcRaclette}}},
        {"level 15: the fireplace",
         Recommended(3, 15),
         {EntityId::bcCleaner, EntityId::bcMulledWinePot, EntityId::bcMulledWineFruits, EntityId::bcCheeseStorage,
          EntityId::bcKitchen, EntityId::bcWoodpile, EntityId::bcFirebox, EntityId::bcFireplace},
         {ItemId::bcMulledWine, ItemId::bcMulledWineFruits, ItemId::bcRaclette},
         {{ItemId::bcCheese, ItemId::bcRaclette}}},
        {"level 40: everything",
         Recommended(3, 40),
         {EntityId::bcCleaner, EntityId::bcMulledWinePot, EntityId::bcMulledWineCupcake, EntityId::bcMulledWineCake,
          EntityId::bcMulledWineFruits, EntityId::bcChickenFreezer, EntityId::bcCheeseStorage, EntityId::bcKitchen,
          EntityId::bcWoodpile, EntityId::bcFirebox, EntityId::bcFireplace},
         {ItemId::bcMulledWine, ItemId::bcMulledWineFruits, ItemId::bcMulledWineCupcake, ItemId::bcMulledWineCake,
          ItemId::bcCordonBlue, ItemId::bcRaclette},
         {{ItemId::bcChicken, ItemId::bcCordonBlue}, {ItemId::bcCheese, ItemId::bcRaclette}}},
        {"a kitchen without a dish",
         WithTiers(3, 5, {{UpgradeId::bcRaclette, 0}}),
         {EntityId::bcCleaner, EntityId::bcMulledWinePot, EntityId::bcKitchen},
         {ItemId::bcMulledWine},
         {}},
        {"side stations without the pot",
         WithTiers(3, 40, {{UpgradeId::bcMulledWinePot, 0}, {UpgradeId::bcKitchen, 0}, {UpgradeId::bcFireplace, 0}}),
         {EntityId::bcCleaner, EntityId::bcMulledWineCupcake, EntityId::bcMulledWineCake, EntityId::bcMulledWineFruits},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto entities = hotel->CreateEntities(c.upgrades, ActiveBoosters{});
        // The two lists have their own order. At level 40 the stations run cupcake, cake, fruits,
        // while the orders run fruits, cupcake, cake.
        EXPECT_EQ(IdsOf(entities), c.entities);
        // Without the pot three side stations still stand, yet nothing can be ordered: each of
        // them needs mulled wine as input, and the kitchen dishes went with the kitchen.
        EXPECT_EQ(hotel->GuestOrderItems(c.upgrades), c.orders);
        // Without this guard the lookup would ask for a kitchen that the case does not create.
        if (c.upgrades.Get(UpgradeId::bcKitchen).enabled) {
            EXPECT_EQ(EntityOf<TransformEntity>(entities, EntityId::bcKitchen).transformPairs().pairs(), c.kitchenPairs);
        }
    }
}

TEST_F(Hotel03DododudCastleTest, StationsTakeTheirNumbersFromTheFirstUpgradeOfTheirGate) {
    const ActiveUpgrades upgrades = Recommended(3, 40);
    const auto& ingredients = upgrades.Get(UpgradeId::bcIngredientsWine);
    const auto& kitchenRow = upgrades.Get(UpgradeId::bcKitchen);
    const auto& fireRow = upgrades.Get(UpgradeId::bcFireplace);
    // Equal times in the two rows would let a station that reads the wrong row pass, so the
    // level's data must keep them apart.
    ASSERT_NE(ingredients.time, kitchenRow.time);
    for (bool timerBooster : {false, true}) {
        SCOPED_TRACE(timerBooster ? "timer booster" : "no booster");
        const auto entities = hotel->CreateEntities(upgrades, ActiveBoosters{false, timerBooster, false});
        // Integer halving drops the remainder, so a row time of 7 would become 3.
        const auto boosted = [&](int time) { return timerBooster ? time / 2 : time; };

        const struct {
            EntityId id;
            const World::Hotel::Entities::CommonEntityObj* view;
            ItemId output;
        } sides[] = {{EntityId::bcMulledWineCupcake, hotel->mulledWineCupcake.Get(), ItemId::bcMulledWineCupcake},
                     {EntityId::bcMulledWineCake, hotel->mulledWineCake.Get(), ItemId::bcMulledWineCake},
                     {EntityId::bcMulledWineFruits, hotel->mulledWineFruits.Get(), ItemId::bcMulledWineFruits}};
        for (const auto& side : sides) {
            const auto& station = EntityOf<TransformEntity>(entities, side.id);
            EXPECT_EQ(station.transformPairs().pairs(), (Pairs{{ItemId::bcMulledWine, side.output}}));
            // All three side stations take their time from the one ingredients row, not from the
            // kitchen's.
            EXPECT_EQ(station.time(), boosted(ingredients.time));
            EXPECT_EQ(station.pos(), side.view->standPos());
            EXPECT_EQ(station.checkPos(), side.view->GetCheckPosition());
        }
        EXPECT_EQ(EntityOf<TransformEntity>(entities, EntityId::bcKitchen).time(), boosted(kitchenRow.time));
        EXPECT_EQ(EntityOf<FactoryEntity>(entities, EntityId::bcMulledWinePot).itemId(), ItemId::bcMulledWine);

        const auto& firebox = EntityOf<StockpileEntity>(entities, EntityId::bcFirebox);
        EXPECT_EQ(firebox.itemId(), ItemId::bcFirewood);
        EXPECT_EQ(firebox.capacity(), 3);
        EXPECT_EQ(firebox.pos(), hotel->firebox->standPos());
        const auto& fireplace = EntityOf<FireplaceEntity>(entities, EntityId::bcFireplace);
        // The fireplace refers to its firebox by entity id, so the two have to be created
        // together, as the level 15 case expects. The firebox holds 3 whether or not the booster
        // is on.
        EXPECT_EQ(fireplace.stockpileEntityId(), EntityId::bcFirebox);
        EXPECT_EQ(fireplace.time(), fireRow.time);  // no booster shortens a fire
        EXPECT_EQ(fireplace.pos(), hotel->fireplace->standPos());
        // Inputs come in the order of the recipe pairs, chicken before cheese.
        EXPECT_EQ(EntityOf<TransformEntity>(entities, EntityId::bcKitchen).ConsumesItems(),
                  (std::vector{ItemId::bcChicken, ItemId::bcCheese}));
    }
}

TEST_F(Hotel03DododudCastleTest, SomeGuestsArriveFrozenOnceTheFireplaceIsBoughtNeverTheStartGuests) {
    // The recommended upgrades lack the fireplace at 14 and have it at 15, so this pair tests the
    // change itself; 50 checks a much later level.
    for (int level : {14, 15, 50}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const auto meta = Model::Level::LevelMetas::Get(3, level);
        const auto provider = hotel->GuestSpecialOrders(Recommended(3, level), *meta);
        // The number and choice of frozen guests may vary with the seed, so twenty seeds are tried
        // instead of one.
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            Core::Utils::Random random(seed);
            // Ten guests with two start guests leave guests 2 to 9 as candidates, which is why the
            // loop below demands an index of at least 2.
            const auto orders = provider->PrepareSpecialOrders(random, 10, false, 2);
            if (level < 15) {
                EXPECT_TRUE(orders.empty());
                continue;
            }
            EXPECT_GE(int(orders.size()), meta->specialGuests().min);
            EXPECT_LE(int(orders.size()), meta->specialGuests().max);
            for (auto [guest, order] : orders) {
                EXPECT_GE(guest, 2);
                EXPECT_EQ(order, GuestSpecialOrder::frozen);
            }
            // A generator with the same seed repeats the call with only the second chance flag
            // changed, so the empty result comes from the flag and not from other random numbers.
            Core::Utils::Random again(seed);
            EXPECT_TRUE(provider->PrepareSpecialOrders(again, 10, true, 2).empty());
            // Only start guests: nobody to freeze.
            EXPECT_TRUE(provider->PrepareSpecialOrders(again, 2, false, 2).empty());
        }
    }
}

TEST_F(Hotel03DododudCastleTest, DesignAnswers) {
    // The pot, the kitchen and the fireplace decide which stations stand, but they are left out of
    // this list.
    EXPECT_EQ(hotel->UpgradeIdsForItemPrice(),
              (std::vector{UpgradeId::bcRoomBlue, UpgradeId::bcRoomGreen, UpgradeId::bcRoomMagenta,
                           UpgradeId::bcMulledWine, UpgradeId::bcRaclette, UpgradeId::bcIngredientsWine,
                           UpgradeId::bcCordonBlue}));

    const auto info = hotel->GetEntityInfo();
    EXPECT_FALSE(info.taxiQueueOrderType || info.taxiUpgradeId || info.photoAreaQueueOrderType ||
                 info.photoAreaUpgradeId || info.souvenirQueueOrderType || info.souvenirRackUpgradeId ||
                 info.luggageRackEntityId || info.luggageUpgradeId || info.conveyorEntityId);
    EXPECT_TRUE(info.valetParkingPositions.carSpawnPath.empty());
}
