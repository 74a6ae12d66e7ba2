/*
 * Checks hotel 4, where upgrades add a tandoor with side dishes, a tea maker, a show and valet
 * parking. Besides comparing stations and orders for an upgrade set, the tests move scene points
 * by hand to see that the path check names the right one and that GetEntityInfo reads positions
 * when it is called. Valet guests are drawn with seeded generators and measured against the range
 * in the level's meta.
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
#include "level/planning/entities/providers/UnlimitedProviderEntity.h"
#include "level/planning/entities/transform/TransformEntity.h"
#include "scene/hotels/Hotel_04_RovOvaraz.h"

using namespace HotelDesignCases;
using Model::Director::ItemId;
using Model::Director::QueueOrderType;
using Model::Director::Entities::FactoryEntity;
using Model::Director::Entities::TransformEntity;
using Model::Director::Entities::UnlimitedProviderEntity;
using Model::Director::Scenario::GuestSpecialOrder;
using Model::Game::ActiveBoosters;
using Platform::Vector3;
using World::Hotel::Hotels::Hotel_04_RovOvaraz;

namespace {

using Pairs = std::vector<std::pair<ItemId, ItemId>>;

class Hotel04RovOvarazTest : public HotelSceneTest {
protected:
    void SetUp() override { hotel = &dynamic_cast<Hotel_04_RovOvaraz&>(LoadHotel(4)); }

    Hotel_04_RovOvaraz* hotel = nullptr;
};

// Reads the points in order into plain values, so the result can be compared with the paths in
// GetEntityInfo and does not follow later moves. Every point is dereferenced and must be set; no
// points give an empty list.
std::vector<Vector3> PositionsOf(const std::vector<Platform::Ref<Platform::Transform>>& points) {
    std::vector<Vector3> positions;
    for (auto& point : points) positions.push_back(point->position());
    return positions;
}

}  // namespace

TEST_F(Hotel04RovOvarazTest, ValetGuestsLineUpFromWhereTheyWaitForZev) {
    const auto queues = hotel->GetQueuePositions();
    const Vector3 head = queues.at(QueueOrderType::rpParking), await = hotel->parking->guestAwaitPoint->position();
    // Only x and y are compared, with a tolerance that absorbs float rounding; a difference in z
    // is not noticed.
    EXPECT_NEAR(head.x, await.x, 1e-4);
    EXPECT_NEAR(head.y, await.y, 1e-4);
}

TEST_F(Hotel04RovOvarazTest, PathCheckNamesTheParkingPointsAndCarPaths) {
    const Vector3 away{40, 40, 0};
    // The names are those the log must print. For a car path the expected text is the path's name,
    // whichever of its points is off: here the second of carDriveInPath and the last of
    // carLeaveValetPointPath.
    struct Case {
        Platform::Transform* point;
        std::string name;
    } cases[] = {
        {hotel->show->stepOutPoint.Get(), "show.stepOutPoint"},
        {hotel->parking->standPoint.Get(), "parking.standPoint"},
        {hotel->parking->guestLeaveParkingPoint.Get(), "parking.guestLeaveParkingPoint"},
        {hotel->parking->carDriveInPath[1].Get(), "parking.carDriveInPath"},
        {hotel->parking->carLeaveValetPointPath.back().Get(), "parking.carLeaveValetPointPath"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // All cases share one hotel, so the old position is kept and put back before the next
        // case. A point left away would add its own error there, and the count of exactly one
        // would fail.
        const Vector3 was = c.point->position();
        c.point->SetPosition(away);
        Platform::LogCapture log;
        hotel->ValidateAllPaths(*distances);
        c.point->SetPosition(was);
        ASSERT_EQ(log.Lines(Platform::LogLevel::error).size(), 1u);
        EXPECT_TRUE(log.Contains("Invalid path position for " + c.name));
    }
}

TEST_F(Hotel04RovOvarazTest, StationsAndOrdersGrowWithTheRecommendedUpgrades) {
    struct Case {
        std::string name;
        ActiveUpgrades upgrades;
        std::vector<EntityId> entities;
        std::vector<ItemId> orders;
        // Masala comes before ginger in the pairs, although the levels bring ginger first: level 5
        // has ginger alone. The list is checked wherever the tea maker is enabled, so a tea maker
        // without a tea must exist and have no pairs.
        Pairs teaPairs;
    } cases[] = {
        {"level 1", Recommended(4, 1), {EntityId::rpCleaner, EntityId::rpTandoor}, {ItemId::rpChicken}, {}},
        {"level 5: the tea maker with ginger only",
         Recommended(4, 5),
         {EntityId::rpCleaner, EntityId::rpTandoor, EntityId::rpGingerSource, EntityId::rpTeaMaker},
         {ItemId::rpChicken, ItemId::rpGingerTea},
         {{ItemId::rpGinger, ItemId::rpGingerTea}}},
        {"level 12: rice, no parking yet",
         Recommended(4, 12),
         {EntityId::rpCleaner, EntityId::rpTandoor, EntityId::rpChickenRice, EntityId::rpGingerSource,
          EntityId::rpTeaMaker},
         {ItemId::rpChicken, ItemId::rpChickenRice, ItemId::rpGingerTea},
         {{ItemId::rpGinger, ItemId::rpGingerTea}}},
        {"level 13: the parking",
         Recommended(4, 13),
         {EntityId::rpCleaner, EntityId::rpTandoor, EntityId::rpChickenRice, EntityId::rpGingerSource,
          EntityId::rpTeaMaker, EntityId::rpParking},
         {ItemId::rpChicken, ItemId::rpChickenRice, ItemId::rpGingerTea},
         {{ItemId::rpGinger, ItemId::rpGingerTea}}},
        {"level 30: everything",
         Recommended(4, 30),
         {EntityId::rpCleaner, EntityId::rpTandoor, EntityId::rpChickenRice, EntityId::rpChickenSalad,
          EntityId::rpMasalaSource, EntityId::rpGingerSource, EntityId::rpTeaMaker, EntityId::rpParking,
          EntityId::rpShow},
         {ItemId::rpChicken, ItemId::rpChickenRice, ItemId::rpChickenSalad, ItemId::rpMasalaTea, ItemId::rpGingerTea},
         {{ItemId::rpMasala, ItemId::rpMasalaTea}, {ItemId::rpGinger, ItemId::rpGingerTea}}},
        {"a tea maker without a tea",
         WithTiers(4, 5, {{UpgradeId::rpGingerTea, 0}}),
         {EntityId::rpCleaner, EntityId::rpTandoor, EntityId::rpTeaMaker},
         {ItemId::rpChicken},
         {}},
        {"rice without the tandoor",
         WithTiers(4, 12, {{UpgradeId::rpTandoor, 0}, {UpgradeId::rpTeaMaker, 0}}),
         {EntityId::rpCleaner, EntityId::rpChickenRice},
         {},
         {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto entities = hotel->CreateEntities(c.upgrades, ActiveBoosters{});
        // Parking and show appear among the stations but add no item, so level 13 orders the same
        // as level 12.
        EXPECT_EQ(IdsOf(entities), c.entities);
        // Rice without the tandoor gives a station but no order, because the rice station turns
        // the tandoor's chicken into its dish.
        EXPECT_EQ(hotel->GuestOrderItems(c.upgrades), c.orders);
        if (c.upgrades.Get(UpgradeId::rpTeaMaker).enabled) {
            EXPECT_EQ(EntityOf<TransformEntity>(entities, EntityId::rpTeaMaker).transformPairs().pairs(), c.teaPairs);
        }
    }
}

TEST_F(Hotel04RovOvarazTest, SideStationsCookForAFixedTimeTheTeaMakerForItsUpgrades) {
    const ActiveUpgrades upgrades = Recommended(4, 40);
    const auto& teaRow = upgrades.Get(UpgradeId::rpTeaMaker);
    const auto& tandoorRow = upgrades.Get(UpgradeId::rpTandoor);
    for (bool timerBooster : {false, true}) {
        SCOPED_TRACE(timerBooster ? "timer booster" : "no booster");
        const auto entities = hotel->CreateEntities(upgrades, ActiveBoosters{false, timerBooster, false});
        const auto boosted = [&](int time) { return timerBooster ? time / 2 : time; };
        const struct {
            EntityId id;
            const World::Hotel::Entities::CommonEntityObj* view;
            ItemId output;
        } sides[] = {{EntityId::rpChickenRice, hotel->chickenRice.Get(), ItemId::rpChickenRice},
                     {EntityId::rpChickenSalad, hotel->chickenSalad.Get(), ItemId::rpChickenSalad}};
        for (const auto& side : sides) {
            const auto& station = EntityOf<TransformEntity>(entities, side.id);
            // The expected time is a literal 10, halved to 5 by the booster. It does not come from
            // the tea maker or tandoor row, whose times are compared further down.
            EXPECT_EQ(station.time(), timerBooster ? 5 : 10);
            EXPECT_EQ(station.transformPairs().pairs(), (Pairs{{ItemId::rpChicken, side.output}}));
            EXPECT_EQ(station.pos(), side.view->standPos());
            EXPECT_EQ(station.checkPos(), side.view->GetCheckPosition());
        }
        EXPECT_EQ(EntityOf<TransformEntity>(entities, EntityId::rpTeaMaker).time(), boosted(teaRow.time));
        const auto& tandoor = EntityOf<FactoryEntity>(entities, EntityId::rpTandoor);
        EXPECT_EQ(tandoor.itemId(), ItemId::rpChicken);
        EXPECT_EQ(tandoor.time(), boosted(tandoorRow.time));
        EXPECT_EQ(tandoor.slots(), tandoorRow.slots);
        EXPECT_EQ(EntityOf<UnlimitedProviderEntity>(entities, EntityId::rpMasalaSource).itemId(), ItemId::rpMasala);
        EXPECT_EQ(EntityOf<UnlimitedProviderEntity>(entities, EntityId::rpGingerSource).pos(),
                  hotel->gingerSource->standPos());
        // Indexes 7 and 8 follow from the full station list: cleaner, tandoor, rice, salad,
        // masala, ginger, tea maker, then parking and show. A station added before them shifts
        // both.
        EXPECT_EQ(entities[7]->pos(), hotel->parking->standPos());
        EXPECT_EQ(entities[8]->pos(), hotel->show->standPos());
    }
}

TEST_F(Hotel04RovOvarazTest, ValetGuestsOnceTheParkingIsBoughtStartGuestsIncluded) {
    // Parking is missing at 12 and present at 13, so this pair tests the change itself; 50 stands
    // for a level long after it.
    for (int level : {12, 13, 50}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const auto meta = Model::Level::LevelMetas::Get(4, level);
        const auto provider = hotel->GuestSpecialOrders(Recommended(4, level), *meta);
        for (uint32_t seed = 1; seed <= 20; ++seed) {
            Core::Utils::Random random(seed);
            const auto orders = provider->PrepareSpecialOrders(random, 10, false, 2);
            if (level < 13) {
                EXPECT_TRUE(orders.empty());
                continue;
            }
            EXPECT_GE(int(orders.size()), meta->specialGuests().min);
            EXPECT_LE(int(orders.size()), meta->specialGuests().max);
            for (auto [guest, order] : orders) EXPECT_EQ(order, GuestSpecialOrder::valetParking);
            Core::Utils::Random again(seed);
            // Second chance switches valet guests off, even with the same seed as the draw above.
            EXPECT_TRUE(provider->PrepareSpecialOrders(again, 10, true, 2).empty());
            // The start guests may arrive by car too.
            EXPECT_FALSE(provider->PrepareSpecialOrders(again, 2, false, 2).empty());
        }
    }
}

TEST_F(Hotel04RovOvarazTest, EntityInfoHoldsTheValetParkingWhereItStandsNow) {
    // The point is moved after the hotel has loaded, so the check on guestValetPos passes only if
    // the position is read at the call and not stored at loading.
    hotel->parking->guestAwaitPoint->SetPosition({5.4, 1.8, 0});
    const auto info = hotel->GetEntityInfo();
    const auto& valet = info.valetParkingPositions;
    const auto& parking = *hotel->parking;
    EXPECT_EQ(valet.guestValetPos, Vector3(5.4, 1.8, 0));
    EXPECT_EQ(valet.zevValetPos, parking.standPos());
    EXPECT_EQ(valet.zevExitPos, parking.zevExitParkingPoint->position());
    EXPECT_EQ(valet.guestLeaveParkingPos, parking.guestLeaveParkingPoint->position());
    EXPECT_EQ(valet.carSpawnPath, PositionsOf(parking.carSpawnPath));
    EXPECT_EQ(valet.carDriveInPath, PositionsOf(parking.carDriveInPath));
    EXPECT_EQ(valet.carDriveOutPath, PositionsOf(parking.carDriveOutPath));
    EXPECT_EQ(valet.carLeaveValetPointPath, PositionsOf(parking.carLeaveValetPointPath));
    // The comparisons above take both sides from the same scene and would also pass for empty
    // paths. The fixed sizes rule that out for two of them.
    EXPECT_EQ(valet.carSpawnPath.size(), 3u);
    EXPECT_EQ(valet.carDriveOutPath.size(), 4u);
    EXPECT_FALSE(info.taxiQueueOrderType || info.taxiUpgradeId || info.photoAreaQueueOrderType ||
                 info.souvenirQueueOrderType || info.luggageRackEntityId || info.conveyorEntityId);
}

TEST_F(Hotel04RovOvarazTest, DesignAnswers) {
    const auto priced = hotel->UpgradeIdsForItemPrice();
    // Only chosen ids are looked up, so the rest of the list is left open. An iterator equal to
    // the end means the id is absent, which is expected for the tea maker alone.
    for (UpgradeId id : {UpgradeId::rpParking, UpgradeId::rpShow, UpgradeId::rpChicken, UpgradeId::rpRoomYellow})
        EXPECT_NE(std::find(priced.begin(), priced.end(), id), priced.end()) << ToString(id);
    EXPECT_EQ(std::find(priced.begin(), priced.end(), UpgradeId::rpTeaMaker), priced.end());
}
