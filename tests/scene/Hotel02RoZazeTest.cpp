/*
 * Loads hotel 2 before each test and checks which stations stand, what guests order, where the
 * taxi queue begins and who leaves by taxi. Upgrade sets from Recommended go into CreateEntities,
 * GuestOrderItems and GuestSpecialOrders, and the answers are compared with literal tables or with
 * the hotel's own views and upgrade rows. Vector comparisons cover order as well as content, so a
 * station created at another place in the list fails too.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HotelDesignCases.h"
#include "HotelSceneFixture.h"
#include "data/tables/LevelMetas.h"
#include "foundation/core/Random.h"
#include "level/planning/entities/factory/FactoryEntity.h"
#include "level/planning/entities/providers/ManualProviderEntity.h"
#include "level/planning/entities/providers/UnlimitedProviderEntity.h"
#include "scene/hotels/Hotel_02_RoZaze.h"

using namespace HotelDesignCases;
using Model::Director::ItemId;
using Model::Director::QueueOrderType;
using Model::Director::Entities::FactoryEntity;
using Model::Director::Entities::ManualProviderEntity;
using Model::Director::Entities::UnlimitedProviderEntity;
using Model::Director::Scenario::GuestSpecialOrder;
using Model::Game::ActiveBoosters;
using World::Hotel::Hotels::Hotel_02_RoZaze;

namespace {

class Hotel02RoZazeTest : public HotelSceneTest {
protected:
    // The cast to a reference throws std::bad_cast when the loaded scene holds another hotel
    // class, so a test never runs on a null or wrong pointer. The fixture only borrows the hotel
    // and must not delete it.
    void SetUp() override { hotel = &dynamic_cast<Hotel_02_RoZaze&>(LoadHotel(2)); }

    Hotel_02_RoZaze* hotel = nullptr;
};

}  // namespace

TEST_F(Hotel02RoZazeTest, TwoRoomsOfEachColourAndTheTaxiQueueAtTheLeavePoint) {
    for (UpgradeId colour : hotel->CheckinableUpgradeIds()) {
        int rooms = 0;
        for (auto& room : hotel->rooms) rooms += room->upgradeId == colour;
        EXPECT_EQ(rooms, 2) << ToString(colour);
    }
    const auto queues = hotel->GetQueuePositions();
    ASSERT_NE(hotel->GetQueueInfo(QueueOrderType::llTaxi), nullptr);
    EXPECT_EQ(queues.at(QueueOrderType::llTaxi), hotel->guestTransportLeavePoint->position());
}

TEST_F(Hotel02RoZazeTest, PathCheckNamesTheTaxiWaitingSpot) {
    // The point is moved off before the capture opens. The check must then log exactly one error,
    // which also means that no other path of the loaded hotel is reported.
    hotel->guestTransportLeavePoint->SetPosition({40, 40, 0});
    Platform::LogCapture log;
    hotel->ValidateAllPaths(*distances);
    ASSERT_EQ(log.Lines(Platform::LogLevel::error).size(), 1u);
    EXPECT_TRUE(log.Contains("Invalid path position for guestTransportLeavePoint"));
}

TEST_F(Hotel02RoZazeTest, StationsAndOrdersGrowWithTheRecommendedUpgrades) {
    // Levels 11 and 12 sit on either side of the taxi stand: the stand joins the entities, but the
    // orders stay sangria and paella, as it offers no item. At 18 the cupboard is placed before
    // the stand, so the list follows a fixed station order and not the order in which levels add
    // them. Level 80 expects the same as 18.
    struct Case {
        int level;
        std::vector<EntityId> entities;
        std::vector<ItemId> orders;
    } cases[] = {
        {1, {EntityId::llCleaner, EntityId::llSangriaPot}, {ItemId::llSangria}},
        {4, {EntityId::llCleaner, EntityId::llSangriaPot, EntityId::llKitchen}, {ItemId::llSangria, ItemId::llPaella}},
        {11, {EntityId::llCleaner, EntityId::llSangriaPot, EntityId::llKitchen}, {ItemId::llSangria, ItemId::llPaella}},
        {12,
         {EntityId::llCleaner, EntityId::llSangriaPot, EntityId::llKitchen, EntityId::llTaxiStand},
         {ItemId::llSangria, ItemId::llPaella}},
        {18,
         {EntityId::llCleaner, EntityId::llSangriaPot, EntityId::llKitchen, EntityId::llBathrobeCupboard,
          EntityId::llTaxiStand},
         {ItemId::llSangria, ItemId::llPaella, ItemId::llBathrobe}},
        {80,
         {EntityId::llCleaner, EntityId::llSangriaPot, EntityId::llKitchen, EntityId::llBathrobeCupboard,
          EntityId::llTaxiStand},
         {ItemId::llSangria, ItemId::llPaella, ItemId::llBathrobe}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const ActiveUpgrades upgrades = Recommended(2, c.level);
        const auto entities = hotel->CreateEntities(upgrades, ActiveBoosters{});
        EXPECT_EQ(IdsOf(entities), c.entities);
        EXPECT_EQ(hotel->GuestOrderItems(upgrades), c.orders);
    }
}

TEST_F(Hotel02RoZazeTest, StationsStandAtTheirViewsWithTheirUpgradeRowsThroughTheBoosters) {
    const ActiveUpgrades upgrades = Recommended(2, 40);
    const auto& potRow = upgrades.Get(UpgradeId::llSangriaPot);
    const auto& kitchenRow = upgrades.Get(UpgradeId::llKitchen);
    for (bool timerBooster : {false, true}) {
        SCOPED_TRACE(timerBooster ? "timer booster" : "no booster");
        const auto entities = hotel->CreateEntities(upgrades, ActiveBoosters{false, timerBooster, false});
        // The checks below read stations by index, from 0 for the cleaner to 4 for the taxi stand,
        // so a wrong count has to end the test first.
        ASSERT_EQ(entities.size(), 5u);
        EXPECT_EQ(entities[0]->pos(), hotel->laundry->standPos());
        EXPECT_EQ(entities[0]->ProducesItems(), std::vector{ItemId::llCleaner});
        EXPECT_EQ(entities[1]->checkPos(), hotel->sangriaPot->GetCheckPosition());
        EXPECT_TRUE(entities[1]->checkPos());

        const auto& pot = EntityOf<FactoryEntity>(entities, EntityId::llSangriaPot);
        EXPECT_EQ(pot.itemId(), ItemId::llSangria);
        // Slots come from the row unchanged, while the booster halves the time, here and for the
        // kitchen.
        EXPECT_EQ(pot.slots(), potRow.slots);
        EXPECT_EQ(pot.time(), timerBooster ? potRow.time / 2 : potRow.time);
        const auto& kitchen = EntityOf<ManualProviderEntity>(entities, EntityId::llKitchen);
        EXPECT_EQ(kitchen.itemId(), ItemId::llPaella);
        EXPECT_EQ(kitchen.pos(), hotel->kitchen->standPos());
        EXPECT_EQ(kitchen.time(), timerBooster ? kitchenRow.time / 2 : kitchenRow.time);
        const auto& cupboard = EntityOf<UnlimitedProviderEntity>(entities, EntityId::llBathrobeCupboard);
        EXPECT_EQ(cupboard.itemId(), ItemId::llBathrobe);
        EXPECT_EQ(cupboard.pos(), hotel->bathrobeCupboard->standPos());
        EXPECT_EQ(entities[4]->pos(), hotel->taxiStand->standPos());
        EXPECT_TRUE(entities[4]->ProducesItems().empty());
    }
}

TEST_F(Hotel02RoZazeTest, EveryGuestLeavesByTaxiOnceTheTaxiIsBought) {
    struct Case {
        int level;
        bool secondChance;
        bool taxi;
    } cases[] = {{11, false, false}, {11, true, false}, {12, false, true}, {30, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level) + (c.secondChance ? ", second chance" : ""));
        const auto provider = hotel->GuestSpecialOrders(Recommended(2, c.level), *Model::Level::LevelMetas::Get(2, c.level));
        // Both generators start from seed 11, and only one is handed to the provider. If the
        // provider drew a number, the two would fall out of step, so equal next values show that
        // taxi orders leave the random sequence alone, with and without the taxi.
        Core::Utils::Random random(11), untouched(11);
        const auto orders = provider->PrepareSpecialOrders(random, 6, c.secondChance, 2);
        EXPECT_EQ(random.Next(1000), untouched.Next(1000));
        if (!c.taxi) {
            EXPECT_TRUE(orders.empty());
            continue;
        }
        ASSERT_EQ(orders.size(), 6u);
        // Six orders found under the keys 0 to 5 mean that each guest has one, the two start
        // guests included. Second chance does not take them away, as the level 30 case shows.
        for (int guest = 0; guest < 6; ++guest) EXPECT_EQ(orders.at(guest), GuestSpecialOrder::taxi);
    }
}

TEST_F(Hotel02RoZazeTest, DesignAnswers) {
    // The sangria pot and the kitchen have upgrades too, but they are not in this list; the drink
    // and the dish made there are.
    EXPECT_EQ(hotel->UpgradeIdsForItemPrice(),
              (std::vector{UpgradeId::llRoomRed, UpgradeId::llRoomGreen, UpgradeId::llRoomYellow, UpgradeId::llSangria,
                           UpgradeId::llPaella, UpgradeId::llTaxi, UpgradeId::llBathrobe}));

    const auto info = hotel->GetEntityInfo();
    EXPECT_EQ(info.taxiQueueOrderType, QueueOrderType::llTaxi);
    EXPECT_EQ(info.taxiUpgradeId, UpgradeId::llTaxi);
    // A single set field makes the whole chain true, so the hotel must leave all of these unset
    // and fill in only the taxi fields above.
    EXPECT_FALSE(info.photoAreaQueueOrderType || info.photoAreaUpgradeId || info.souvenirQueueOrderType ||
                 info.souvenirRackUpgradeId || info.luggageRackEntityId || info.luggageUpgradeId ||
                 info.conveyorEntityId);
    EXPECT_TRUE(info.conveyorConsumeItems.empty() && info.conveyorProduceItems.empty());
    EXPECT_TRUE(info.valetParkingPositions.carSpawnPath.empty());
}
