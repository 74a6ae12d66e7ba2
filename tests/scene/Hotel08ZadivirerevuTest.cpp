/*
 * Loads hotel 8's scene before each test and checks what it hands to level planning: queue
 * positions, station entities, orderable items, special orders, side guests and entity info. The
 * upgrade sets start from a level's recommended rows and append the tiers a case wants changed.
 * Expected positions and times are read from the scene objects and upgrade rows, so moving a
 * station or retuning a time does not break the tests. The levels at which stations, orders and
 * guests appear are written out in the case tables, so changing those does.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HotelDesignCases.h"
#include "HotelSceneFixture.h"
#include "data/tables/LevelMetas.h"
#include "level/planning/entities/SimpleEntity.h"
#include "level/planning/entities/factory/FactoryEntity.h"
#include "level/planning/entities/providers/ManualProviderEntity.h"
#include "level/planning/entities/special/LuggageRackEntity.h"
#include "level/planning/entities/transform/TransformEntity.h"
#include "level/planning/model/special/MinMaxSpecialOrders.h"
#include "level/planning/model/special/NoSpecialOrders.h"
#include "scene/hotels/Hotel_08_Zadivirerevu.h"

using HotelDesignCases::EntityOf;
using HotelDesignCases::IdsOf;
using Model::Director::EntityId;
using Model::Director::ItemId;
using Model::Director::MinMaxSpecialOrders;
using Model::Director::QueueOrderType;
using Model::Director::Entities::FactoryEntity;
using Model::Director::Entities::LuggageRackEntity;
using Model::Director::Entities::ManualProviderEntity;
using Model::Director::Entities::SimpleEntity;
using Model::Director::Entities::TransformEntity;
using Model::Director::Scenario::GuestSpecialOrder;
using Model::Director::Upgrades::ActiveUpgrades;
using Model::Director::Upgrades::UpgradeId;
using Model::Game::ActiveBoosters;
using World::Hotel::Hotels::Hotel_08_Zadivirerevu;

namespace {

class Hotel08ZadivirerevuTest : public HotelSceneTest {
protected:
    // The reference cast throws std::bad_cast if the loaded scene is of another class, so a wrong
    // scene stops the test here and the bodies can use the pointer unchecked.
    void SetUp() override { hotel = &dynamic_cast<Hotel_08_Zadivirerevu&>(LoadHotel(8)); }

    // Listed tiers are appended after the recommended rows, so an upgrade can have two rows. The
    // cases below expect the appended one to count: level 22 with trBlackBurger at 0 must drop the
    // burgers from the orders.
    static ActiveUpgrades Upgrades(int levelNum, std::initializer_list<std::pair<UpgradeId, int>> tiers = {}) {
        return HotelDesignCases::WithTiers(8, levelNum, tiers);
    }

    // Borrowed from the loaded scene, not owned.
    Hotel_08_Zadivirerevu* hotel = nullptr;
};

}  // namespace

TEST_F(Hotel08ZadivirerevuTest, GuestsQueueForTheirPhotoInFrontOfTheCameraNotInIt) {
    const auto queues = hotel->GetQueuePositions();
    // Must hold before the next line, as at() throws on a missing key.
    ASSERT_TRUE(queues.contains(QueueOrderType::trCamera));
    EXPECT_NE(queues.at(QueueOrderType::trCamera), hotel->photoCamera->standPos());
}

TEST_F(Hotel08ZadivirerevuTest, PathCheckNamesTheCamera) {
    // Moves one stand point off any valid path. Expecting exactly one error also demands that the
    // other stations of the unmodified scene pass the check.
    hotel->photoCamera->standPoint->SetPosition({60, 60, 0});
    // Opened after the scene is loaded, so the count covers what the validation logs.
    Platform::LogCapture log;
    hotel->ValidateAllPaths(*distances);
    ASSERT_EQ(log.Lines(Platform::LogLevel::error).size(), 1u);
    EXPECT_TRUE(log.Contains("Invalid path position for camera"));
}

TEST_F(Hotel08ZadivirerevuTest, StationsAndOrdersByUpgrades) {
    // Both lists are compared as whole vectors, so the order in which the hotel creates stations
    // and lists items is part of the expectation. A station and its item do not always go
    // together. With trBlackBurger at 0 the oven and the mustard source still stand, yet both
    // burgers leave the orders, since the mustard burger is made from the plain one. With
    // trBeverageMachine at 0 the machine itself goes and the marshmallow source stays, but neither
    // cocktail can be ordered.
    struct Case {
        const char* name;
        ActiveUpgrades upgrades;
        std::vector<EntityId> entities;
        std::vector<ItemId> orders;
    } cases[] = {
        {"level 1: nothing to order", Upgrades(1), {EntityId::trCleaner}, {}},
        {"level 3: the luggage rack and the beverage machine",
         Upgrades(3),
         {EntityId::trCleaner, EntityId::trBeverageMachine, EntityId::trLuggageRack},
         {ItemId::trCocktail}},
        {"level 8: the oven and the camera",
         Upgrades(8),
         {EntityId::trCleaner, EntityId::trOven, EntityId::trBeverageMachine, EntityId::trLuggageRack, EntityId::trCamera},
         {ItemId::trBlackBurger, ItemId::trCocktail}},
        {"level 12: marshmallow",
         Upgrades(12),
         {EntityId::trCleaner, EntityId::trOven, EntityId::trMarshmallowCocktail, EntityId::trBeverageMachine,
          EntityId::trLuggageRack, EntityId::trCamera},
         {ItemId::trBlackBurger, ItemId::trCocktail, ItemId::trMarshmallowCocktail}},
        {"level 22: every station",
         Upgrades(22),
         {EntityId::trCleaner, EntityId::trOven, EntityId::trMustardBlackBurger, EntityId::trMarshmallowCocktail,
          EntityId::trBeverageMachine, EntityId::trLuggageRack, EntityId::trCamera},
         {ItemId::trBlackBurger, ItemId::trCocktail, ItemId::trMustardBlackBurger, ItemId::trMarshmallowCocktail}},
        {"no black burger: the mustard source stands, neither burger is ordered",
         Upgrades(22, {{UpgradeId::trBlackBurger, 0}}),
         {EntityId::trCleaner, EntityId::trOven, EntityId::trMustardBlackBurger, EntityId::trMarshmallowCocktail,
          EntityId::trBeverageMachine, EntityId::trLuggageRack, EntityId::trCamera},
         {ItemId::trCocktail, ItemId::trMarshmallowCocktail}},
        {"no beverage machine: no cocktail is ordered",
         Upgrades(22, {{UpgradeId::trBeverageMachine, 0}}),
         {EntityId::trCleaner, EntityId::trOven, EntityId::trMustardBlackBurger, EntityId::trMarshmallowCocktail,
          EntityId::trLuggageRack, EntityId::trCamera},
         {ItemId::trBlackBurger, ItemId::trMustardBlackBurger}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IdsOf(hotel->CreateEntities(c.upgrades, ActiveBoosters{})), c.entities);
        EXPECT_EQ(hotel->GuestOrderItems(c.upgrades), c.orders);
    }
}

TEST_F(Hotel08ZadivirerevuTest, StationsStandAtTheirViewsWithTheirUpgradeRowsThroughTheBoosters) {
    const ActiveUpgrades upgrades = Upgrades(40);
    const auto& ovenRow = upgrades.Get(UpgradeId::trOven);
    const auto& beverageRow = upgrades.Get(UpgradeId::trBeverageMachine);
    // Runs everything with and without the timer booster. Checks that do not go through half()
    // state what the booster must leave alone, such as positions and the machine's slots.
    for (bool timer : {false, true}) {
        SCOPED_TRACE(timer ? "timer booster" : "no booster");
        // Integer division: an odd time rounds down, so 5 would become 2.
        const auto half = [timer](int time) { return timer ? time / 2 : time; };
        const auto entities = hotel->CreateEntities(upgrades, ActiveBoosters{false, timer, false});

        EXPECT_EQ(EntityOf<Model::Director::Entities::Entity>(entities, EntityId::trCleaner).ProducesItems(),
                  std::vector{ItemId::trCleaner});
        // EntityOf looks up by id and then casts by reference. A missing id and an entity of
        // another class both throw, so these lines also check the station's type.
        const auto& oven = EntityOf<ManualProviderEntity>(entities, EntityId::trOven);
        EXPECT_EQ(oven.pos(), hotel->oven->standPos());
        // The oven has a second point, where it is checked, apart from where one stands to use it.
        EXPECT_EQ(oven.checkPos(), hotel->oven->checkPosition->position());
        EXPECT_EQ(oven.itemId(), ItemId::trBlackBurger);
        EXPECT_EQ(oven.time(), half(ovenRow.time));

        // Both sources finish at once, whatever the boosters and their tiers' times.
        const auto& mustard = EntityOf<TransformEntity>(entities, EntityId::trMustardBlackBurger);
        EXPECT_EQ(mustard.pos(), hotel->mustardSource->standPos());
        // The pair maps input to output: a black burger taken to the mustard source becomes the
        // mustard one.
        EXPECT_EQ(mustard.transformPairs().OutputOf(ItemId::trBlackBurger), ItemId::trMustardBlackBurger);
        EXPECT_EQ(mustard.time(), 0);
        const auto& marshmallow = EntityOf<TransformEntity>(entities, EntityId::trMarshmallowCocktail);
        EXPECT_EQ(marshmallow.pos(), hotel->marshmallowSource->standPos());
        EXPECT_EQ(marshmallow.transformPairs().OutputOf(ItemId::trCocktail), ItemId::trMarshmallowCocktail);
        EXPECT_EQ(marshmallow.time(), 0);

        const auto& beverage = EntityOf<FactoryEntity>(entities, EntityId::trBeverageMachine);
        EXPECT_EQ(beverage.pos(), hotel->beverageMachine->standPos());
        EXPECT_EQ(beverage.itemId(), ItemId::trCocktail);
        EXPECT_EQ(beverage.slots(), beverageRow.slots);
        EXPECT_EQ(beverage.time(), half(beverageRow.time));

        EXPECT_EQ(EntityOf<LuggageRackEntity>(entities, EntityId::trLuggageRack).pos(), hotel->luggageRack->standPos());
        EXPECT_EQ(EntityOf<SimpleEntity>(entities, EntityId::trCamera).pos(), hotel->photoCamera->standPos());
    }
}

TEST_F(Hotel08ZadivirerevuTest, LuggageThenPhotoOrdersByTheirUpgrades) {
    using Ranges = std::vector<GuestSpecialOrder>;
    // The level is kept beside the upgrades because the ranges come from that level's meta, while
    // the kinds of order come from the upgrades. Level 50 shows the two are independent: the same
    // meta gives photos alone or nothing, depending on the tiers set to 0.
    struct Case {
        const char* name;
        int level;
        ActiveUpgrades upgrades;
        Ranges orders;
    } cases[] = {
        {"level 1", 1, Upgrades(1), {}},
        {"level 2: luggage", 2, Upgrades(2), {GuestSpecialOrder::luggage}},
        {"level 8: luggage and photos", 8, Upgrades(8), {GuestSpecialOrder::luggage, GuestSpecialOrder::photo}},
        {"level 50 with the camera alone", 50, Upgrades(50, {{UpgradeId::trLuggageRack, 0}}), {GuestSpecialOrder::photo}},
        {"level 50 with neither", 50, Upgrades(50, {{UpgradeId::trLuggageRack, 0}, {UpgradeId::trCamera, 0}}), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto meta = Model::Level::LevelMetas::Get(8, c.level);
        const auto provider = hotel->GuestSpecialOrders(c.upgrades, *meta);
        // No orders must be a NoSpecialOrders provider, not a MinMaxSpecialOrders with an empty
        // list. The remaining checks need the latter type, so the case ends here.
        if (c.orders.empty()) {
            EXPECT_NE(dynamic_cast<const Model::Director::NoSpecialOrders*>(provider.get()), nullptr);
            continue;
        }
        const auto* minMax = dynamic_cast<const MinMaxSpecialOrders*>(provider.get());
        ASSERT_NE(minMax, nullptr);
        EXPECT_FALSE(minMax->ignoreStartGuests);
        // Asserted, as the loop indexes both lists by the same i.
        ASSERT_EQ(minMax->orderRanges.size(), c.orders.size());
        for (size_t i = 0; i < c.orders.size(); ++i) {
            EXPECT_EQ(minMax->orderRanges[i].order, c.orders[i]);
            // Luggage takes its range from specialNumber() and photos from specialGuests(). At
            // level 8, entry 0 is luggage and entry 1 photo; swapping them fails even if the
            // ranges agree.
            EXPECT_EQ(minMax->orderRanges[i].range,
                      c.orders[i] == GuestSpecialOrder::luggage ? meta->specialNumber() : meta->specialGuests());
        }
    }
}

TEST_F(Hotel08ZadivirerevuTest, OneChairGuestWhenTheLevelGivesChairOrders) {
    // Levels 11 and 12 sit on either side of the point where the side guest first appears. The
    // order count must equal certainOrders() in all three cases, including the one without a
    // guest.
    struct Case {
        int level;
        int sideGuests;
    } cases[] = {{11, 0}, {12, 1}, {50, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const auto meta = Model::Level::LevelMetas::Get(8, c.level);
        EXPECT_EQ(hotel->SideGuestNum(*meta), c.sideGuests);
        EXPECT_EQ(hotel->SideGuestOrderNum(*meta), meta->certainOrders());
    }
}

TEST_F(Hotel08ZadivirerevuTest, DesignAnswers) {
    const auto info = hotel->GetEntityInfo();
    EXPECT_EQ(info.luggageRackEntityId, EntityId::trLuggageRack);
    EXPECT_EQ(info.luggageUpgradeId, UpgradeId::trLuggageRack);
    EXPECT_EQ(info.photoAreaQueueOrderType, QueueOrderType::trCamera);
    EXPECT_EQ(info.photoAreaUpgradeId, UpgradeId::trCamera);
    // This hotel has no taxi, souvenir rack or conveyor, so those fields must stay unset. They are
    // joined in one condition, so a failure does not tell which was set.
    EXPECT_FALSE(info.taxiQueueOrderType || info.taxiUpgradeId || info.souvenirQueueOrderType ||
                 info.souvenirRackUpgradeId || info.conveyorEntityId);
    EXPECT_TRUE(info.conveyorConsumeItems.empty() && info.conveyorProduceItems.empty());
}
