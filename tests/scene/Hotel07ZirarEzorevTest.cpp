/*
 * Exercises the loaded hotel 7: the stations and guest orders it yields for given upgrades, its
 * luggage orders, its entity info, its path check and the placement of its snack table. Much of it
 * concerns two pairs of stations, the oven with its storage and the snack table with its storage,
 * where each end has its own standing point but the two are linked by id and item. The scene and
 * the upgrade rows supply the expected positions, times and slots, while station and order lists
 * are written out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HotelDesignCases.h"
#include "HotelSceneFixture.h"
#include "data/tables/LevelMetas.h"
#include "level/planning/entities/factory/FactoryEntity.h"
#include "level/planning/entities/providers/ManualProviderEntity.h"
#include "level/planning/entities/special/LuggageRackEntity.h"
#include "level/planning/entities/storage/StorageEntity.h"
#include "level/planning/entities/transform/ConveyorEntity.h"
#include "level/planning/entities/transform/ConveyorOutputEntity.h"
#include "level/planning/entities/transform/CookingTableEntity.h"
#include "level/planning/model/special/MinMaxSpecialOrders.h"
#include "level/planning/model/special/NoSpecialOrders.h"
#include "platform/render/SpriteRenderer.h"
#include "scene/hotels/Hotel_07_ZirarEzorev.h"

using HotelDesignCases::EntityOf;
using HotelDesignCases::IdsOf;
using Model::Director::EntityId;
using Model::Director::ItemId;
using Model::Director::MinMaxSpecialOrders;
using Model::Director::Entities::ConveyorEntity;
using Model::Director::Entities::ConveyorOutputEntity;
using Model::Director::Entities::CookingTableEntity;
using Model::Director::Entities::FactoryEntity;
using Model::Director::Entities::LuggageRackEntity;
using Model::Director::Entities::ManualProviderEntity;
using Model::Director::Entities::StorageEntity;
using Model::Director::Scenario::GuestSpecialOrder;
using Model::Director::Upgrades::ActiveUpgrades;
using Model::Director::Upgrades::UpgradeId;
using Model::Game::ActiveBoosters;
using World::Hotel::Hotels::Hotel_07_ZirarEzorev;

namespace {

class Hotel07ZirarEzorevTest : public HotelSceneTest {
protected:
    void SetUp() override { hotel = &dynamic_cast<Hotel_07_ZirarEzorev&>(LoadHotel(7)); }

    // Tier 0 in an override stands for an upgrade that is missing, so a case can start from a late
    // level and take single items away, dish upgrades included.
    static ActiveUpgrades Upgrades(int levelNum, std::initializer_list<std::pair<UpgradeId, int>> tiers = {}) {
        return HotelDesignCases::WithTiers(7, levelNum, tiers);
    }

    Hotel_07_ZirarEzorev* hotel = nullptr;
};

}  // namespace

TEST_F(Hotel07ZirarEzorevTest, ThePairsTwoEndsAreDifferentStations) {
    EXPECT_NE(hotel->kitchen->oven->standPos(), hotel->kitchen->storage->standPos());
    EXPECT_NE(hotel->snackRack->table->standPos(), hotel->snackRack->storage->standPos());
}

TEST_F(Hotel07ZirarEzorevTest, PathCheckNamesTheStationsOfAPair) {
    struct Case {
        Platform::Transform* point;
        const char* message;
    } cases[] = {{hotel->kitchen->storage->standPoint.Get(), "Invalid path position for oven"},
                 {hotel->snackRack->storage->standPoint.Get(), "Invalid path position for snackRackStorage"},
                 {hotel->snackRack->table->standPoint.Get(), "Invalid path position for snackRackTable"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.message);
        // Saved by value before the move. Without putting it back, the second case would run with
        // two bad points and could log two errors where one is expected.
        const Platform::Vector3 was = c.point->position();
        c.point->SetPosition({60, 60, 0});
        Platform::LogCapture log;
        hotel->ValidateAllPaths(*distances);
        // EXPECT rather than ASSERT matters here: a failed ASSERT would leave the test, whereas
        // this lets the position be restored and the next case run.
        EXPECT_EQ(log.Lines(Platform::LogLevel::error).size(), 1u);
        EXPECT_TRUE(log.Contains(c.message));
        c.point->SetPosition(was);
    }
}

TEST_F(Hotel07ZirarEzorevTest, StationsAndOrdersByUpgrades) {
    // The rows also cover dishes that are upgrades of their own. With mbRumbaba, mbBatido and
    // mbArepa at 0, all nine stations of level 19 remain while the four orders shrink to
    // mbBakedLobster alone.
    struct Case {
        const char* name;
        ActiveUpgrades upgrades;
        std::vector<EntityId> entities;
        std::vector<ItemId> orders;
    } cases[] = {
        {"level 1: nothing to order", Upgrades(1), {EntityId::mbCleaner}, {}},
        {"level 3: the milkshake maker", Upgrades(3), {EntityId::mbCleaner, EntityId::mbMilkshakeMaker}, {ItemId::mbBatido}},
        {"level 6: the kneading machine",
         Upgrades(6),
         {EntityId::mbCleaner, EntityId::mbKneadingMachine, EntityId::mbMilkshakeMaker},
         {ItemId::mbRumbaba, ItemId::mbBatido}},
        {"level 9: the aquarium and the oven",
         Upgrades(9),
         {EntityId::mbCleaner, EntityId::mbAquarium, EntityId::mbKneadingMachine, EntityId::mbMilkshakeMaker,
          EntityId::mbOven, EntityId::mbOvenStorage},
         {ItemId::mbRumbaba, ItemId::mbBatido, ItemId::mbBakedLobster}},
        {"level 19: every station",
         Upgrades(19),
         {EntityId::mbCleaner, EntityId::mbAquarium, EntityId::mbKneadingMachine, EntityId::mbMilkshakeMaker,
          EntityId::mbLuggageRack, EntityId::mbOven, EntityId::mbOvenStorage, EntityId::mbSnackStorage,
          EntityId::mbSnackTable},
         {ItemId::mbRumbaba, ItemId::mbBatido, ItemId::mbBakedLobster, ItemId::mbArepa}},
        {"oven and aquarium without baked lobster: no lobster is fished or ordered",
         Upgrades(19, {{UpgradeId::mbBakedLobster, 0}}),
         {EntityId::mbCleaner, EntityId::mbKneadingMachine, EntityId::mbMilkshakeMaker, EntityId::mbLuggageRack,
          EntityId::mbOven, EntityId::mbOvenStorage, EntityId::mbSnackStorage, EntityId::mbSnackTable},
         {ItemId::mbRumbaba, ItemId::mbBatido, ItemId::mbArepa}},
        {"no oven: no aquarium either",
         Upgrades(19, {{UpgradeId::mbOven, 0}}),
         {EntityId::mbCleaner, EntityId::mbKneadingMachine, EntityId::mbMilkshakeMaker, EntityId::mbLuggageRack,
          EntityId::mbSnackStorage, EntityId::mbSnackTable},
         {ItemId::mbRumbaba, ItemId::mbBatido, ItemId::mbArepa}},
        {"the stations without their dishes",
         Upgrades(19, {{UpgradeId::mbRumbaba, 0}, {UpgradeId::mbBatido, 0}, {UpgradeId::mbArepa, 0}}),
         {EntityId::mbCleaner, EntityId::mbAquarium, EntityId::mbKneadingMachine, EntityId::mbMilkshakeMaker,
          EntityId::mbLuggageRack, EntityId::mbOven, EntityId::mbOvenStorage, EntityId::mbSnackStorage,
          EntityId::mbSnackTable},
         {ItemId::mbBakedLobster}},
    };
    // The aquarium needs both the oven and the baked lobster dish. Taking mbOven away from level
    // 19 leaves six of nine stations, since the aquarium and the oven storage go with it; taking
    // mbBakedLobster away leaves eight, as only the aquarium goes.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The sequence within the list is part of the check. The milkshake maker arrives at level
        // 3, yet at level 6 the kneading machine is expected ahead of it, and at level 9 the
        // aquarium comes ahead of both.
        EXPECT_EQ(IdsOf(hotel->CreateEntities(c.upgrades, ActiveBoosters{})), c.entities);
        EXPECT_EQ(hotel->GuestOrderItems(c.upgrades), c.orders);
    }
}

TEST_F(Hotel07ZirarEzorevTest, StationsStandAtTheirViewsWithTheirUpgradeRowsThroughTheBoosters) {
    const ActiveUpgrades upgrades = Upgrades(40);
    const auto& kneadingRow = upgrades.Get(UpgradeId::mbKneadingMachine);
    const auto& milkshakeRow = upgrades.Get(UpgradeId::mbMilkshakeMaker);
    const auto& ovenRow = upgrades.Get(UpgradeId::mbOven);
    const auto& snackRow = upgrades.Get(UpgradeId::mbSnackRack);
    for (bool timer : {false, true}) {
        SCOPED_TRACE(timer ? "timer booster" : "no booster");
        // Halving is integer division: a row time of 5 is expected as 2 with the booster on.
        const auto half = [timer](int time) { return timer ? time / 2 : time; };
        const auto entities = hotel->CreateEntities(upgrades, ActiveBoosters{false, timer, false});

        // Stations are looked up by id here, so this test does not depend on their sequence. The
        // base Entity type is enough where only the position or the produced items are compared.
        EXPECT_EQ(EntityOf<Model::Director::Entities::Entity>(entities, EntityId::mbCleaner).pos(), hotel->laundry->standPos());
        const auto& aquarium = EntityOf<Model::Director::Entities::Entity>(entities, EntityId::mbAquarium);
        EXPECT_EQ(aquarium.pos(), hotel->aquarium->standPos());
        EXPECT_EQ(aquarium.ProducesItems(), std::vector{ItemId::mbLobster});

        const auto& kneading = EntityOf<ManualProviderEntity>(entities, EntityId::mbKneadingMachine);
        EXPECT_EQ(kneading.pos(), hotel->kneadingMachine->standPos());
        EXPECT_EQ(kneading.checkPos(), hotel->kneadingMachine->checkPosition->position());
        EXPECT_EQ(kneading.itemId(), ItemId::mbRumbaba);
        EXPECT_EQ(kneading.time(), half(kneadingRow.time));

        const auto& milkshake = EntityOf<FactoryEntity>(entities, EntityId::mbMilkshakeMaker);
        EXPECT_EQ(milkshake.pos(), hotel->milkshakeMaker->standPos());
        EXPECT_EQ(milkshake.itemId(), ItemId::mbBatido);
        EXPECT_EQ(milkshake.slots(), milkshakeRow.slots);
        EXPECT_EQ(milkshake.time(), half(milkshakeRow.time));

        EXPECT_EQ(EntityOf<LuggageRackEntity>(entities, EntityId::mbLuggageRack).pos(), hotel->luggageRack->standPos());

        const auto& oven = EntityOf<ConveyorEntity>(entities, EntityId::mbOven);
        EXPECT_EQ(oven.pos(), hotel->kitchen->oven->standPos());
        EXPECT_EQ(oven.checkPos(), hotel->kitchen->oven->checkPosition->position());
        // The whole list of pairs is compared, so an additional recipe would fail as well. The
        // extra parentheses keep the preprocessor from splitting the braced list at its commas.
        EXPECT_EQ(oven.transformPairs().pairs(),
                  (std::vector<std::pair<ItemId, ItemId>>{{ItemId::mbLobster, ItemId::mbBakedLobster}}));
        EXPECT_EQ(oven.slots(), ovenRow.slots);
        EXPECT_EQ(oven.time(), half(ovenRow.time));
        // The storage is the far end of the oven: mbLobster goes in at one station, mbBakedLobster
        // is collected at this one. It must name the oven's id and the same two items, or the two
        // ends would not describe one conveyor.
        const auto& ovenStorage = EntityOf<ConveyorOutputEntity>(entities, EntityId::mbOvenStorage);
        EXPECT_EQ(ovenStorage.pos(), hotel->kitchen->storage->standPos());
        EXPECT_EQ(ovenStorage.itemId(), ItemId::mbBakedLobster);
        EXPECT_EQ(ovenStorage.sourceItemId(), ItemId::mbLobster);
        EXPECT_EQ(ovenStorage.conveyorEntityId(), EntityId::mbOven);

        // The snack rack's slots are its storage's; no booster changes them.
        const auto& snackStorage = EntityOf<StorageEntity>(entities, EntityId::mbSnackStorage);
        EXPECT_EQ(snackStorage.pos(), hotel->snackRack->storage->standPos());
        EXPECT_EQ(snackStorage.itemId(), ItemId::mbArepa);
        EXPECT_EQ(snackStorage.slots(), snackRow.slots);
        const auto& snackTable = EntityOf<CookingTableEntity>(entities, EntityId::mbSnackTable);
        EXPECT_EQ(snackTable.pos(), hotel->snackRack->table->standPos());
        EXPECT_EQ(snackTable.itemId(), ItemId::mbArepa);
        EXPECT_EQ(snackTable.storageEntityId(), EntityId::mbSnackStorage);
        // The single mbSnackRack row is split between the pair: its slots go to the storage, its
        // time to the table, and only the time is halved by the booster.
        EXPECT_EQ(snackTable.time(), half(snackRow.time));
    }
}

TEST_F(Hotel07ZirarEzorevTest, LuggageOrdersComeWithTheRack) {
    // Levels 13 and 14 pin the border at which the rack arrives; the last row removes it at level
    // 50 to show that the rack's upgrade decides, not the level alone.
    struct Case {
        const char* name;
        int level;
        ActiveUpgrades upgrades;
        bool luggage;
    } cases[] = {
        {"level 13", 13, Upgrades(13), false},
        {"level 14", 14, Upgrades(14), true},
        {"level 50", 50, Upgrades(50), true},
        {"level 50 without the rack", 50, Upgrades(50, {{UpgradeId::mbLuggageRack, 0}}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto meta = Model::Level::LevelMetas::Get(7, c.level);
        const auto provider = hotel->GuestSpecialOrders(c.upgrades, *meta);
        if (!c.luggage) {
            EXPECT_NE(dynamic_cast<const Model::Director::NoSpecialOrders*>(provider.get()), nullptr);
            continue;
        }
        const auto* minMax = dynamic_cast<const MinMaxSpecialOrders*>(provider.get());
        ASSERT_NE(minMax, nullptr);
        // A single range is required, so luggage must be the sole special order, and element 0 is
        // sure to exist for the lines below.
        ASSERT_EQ(minMax->orderRanges.size(), 1u);
        EXPECT_EQ(minMax->orderRanges[0].order, GuestSpecialOrder::luggage);
        EXPECT_EQ(minMax->orderRanges[0].range, meta->specialNumber());
        EXPECT_FALSE(minMax->ignoreStartGuests);
    }
}

TEST_F(Hotel07ZirarEzorevTest, DesignAnswers) {
    EXPECT_EQ(hotel->SideGuestNum(*Model::Level::LevelMetas::Get(7, 50)), 0);

    const auto info = hotel->GetEntityInfo();
    EXPECT_EQ(info.luggageRackEntityId, EntityId::mbLuggageRack);
    EXPECT_EQ(info.luggageUpgradeId, UpgradeId::mbLuggageRack);
    EXPECT_EQ(info.conveyorEntityId, EntityId::mbOven);
    // These lists repeat the oven's single recipe from the station test, input and output, so a
    // change to the recipe has to reach GetEntityInfo too.
    EXPECT_EQ(info.conveyorConsumeItems, std::vector{ItemId::mbLobster});
    EXPECT_EQ(info.conveyorProduceItems, std::vector{ItemId::mbBakedLobster});
    EXPECT_FALSE(info.taxiQueueOrderType || info.taxiUpgradeId || info.photoAreaQueueOrderType ||
                 info.photoAreaUpgradeId || info.souvenirQueueOrderType || info.souvenirRackUpgradeId);
}

TEST_F(Hotel07ZirarEzorevTest, TheSnackTableStandsOnTheLobbyFloorNotOnTheWallAboveIt) {
    const Platform::Transform* floor = hotel->transform().Find("Backdrop/Floors/Floor_lobby");
    ASSERT_NE(floor, nullptr);
    // The upper edge of the floor picture is the line where the wall above it starts.
    const float floorTop = floor->gameObject().GetComponent<Platform::SpriteRenderer>()->bounds().max().y;
    const auto& table = *hotel->snackRack->table;
    for (size_t tier = 0; tier < table.tiers.size(); ++tier) {
        SCOPED_TRACE("tier " + std::to_string(tier));
        // A tier may have no object; such an entry is skipped rather than dereferenced.
        if (!table.tiers[tier]) continue;
        // Each picture has to start below the floor's upper edge. With the edge at 2.0, a picture
        // whose bottom is at 1.5 passes, while one at 2.0 or higher fails, because the comparison
        // is strict.
        for (const auto* picture : table.tiers[tier]->GetComponentsInChildren<Platform::SpriteRenderer>(true))
            EXPECT_LT(picture->bounds().min().y, floorTop) << picture->sprite;
    }
}
