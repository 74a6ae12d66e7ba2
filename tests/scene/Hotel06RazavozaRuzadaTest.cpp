/*
 * Checks hotel 6 against its design: which stations it creates for a set of upgrades, what guests
 * may order, which special guests come, and what entity info it reports. A fixture loads the hotel
 * before each test, and the tests call its methods directly with upgrades built for a level.
 * Expected positions are read from the loaded scene, and expected times and slots from the upgrade
 * rows passed in, whereas the lists of stations and orders per level are written out by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "HotelDesignCases.h"
#include "HotelSceneFixture.h"
#include "data/tables/LevelMetas.h"
#include "level/planning/entities/factory/FactoryEntity.h"
#include "level/planning/entities/special/LuggageRackEntity.h"
#include "level/planning/entities/special/SleepCapsuleButtonEntity.h"
#include "level/planning/entities/transform/TransformEntity.h"
#include "level/planning/model/special/MinMaxSpecialOrders.h"
#include "level/planning/model/special/NoSpecialOrders.h"
#include "scene/hotels/Hotel_06_RazavozaRuzada.h"

using HotelDesignCases::IdsOf;
using Model::Director::EntityId;
using Model::Director::ItemId;
using Model::Director::MinMaxSpecialOrders;
using Model::Director::Entities::FactoryEntity;
using Model::Director::Entities::LuggageRackEntity;
using Model::Director::Entities::SleepCapsuleButtonEntity;
using Model::Director::Entities::TransformEntity;
using Model::Director::Scenario::GuestSpecialOrder;
using Model::Director::Upgrades::ActiveUpgrades;
using Model::Director::Upgrades::UpgradeId;
using Model::Game::ActiveBoosters;
using World::Hotel::Hotels::Hotel_06_RazavozaRuzada;

namespace {

class Hotel06RazavozaRuzadaTest : public HotelSceneTest {
protected:
    // The cast to a reference throws std::bad_cast when hotel 6 loads as another class, so a test
    // body never runs with a null or wrongly typed hotel. The pointer only refers to the object
    // LoadHotel returns and does not own it.
    void SetUp() override { hotel = &dynamic_cast<Hotel_06_RazavozaRuzada&>(LoadHotel(6)); }

    // Builds the upgrades for a level of hotel 6; a pair in tiers sets one upgrade to a given
    // tier. The cases below use tier 0 for a missing upgrade: Upgrades(27, {{UpgradeId::nlOven,
    // 0}}) is expected to give the level 27 stations without the oven.
    static ActiveUpgrades Upgrades(int levelNum, std::initializer_list<std::pair<UpgradeId, int>> tiers = {}) {
        return HotelDesignCases::WithTiers(6, levelNum, tiers);
    }

    Hotel_06_RazavozaRuzada* hotel = nullptr;
};

}  // namespace

TEST_F(Hotel06RazavozaRuzadaTest, EveryCapsuleIsOfTheCapsuleKind) {
    ASSERT_EQ(hotel->sleepCapsules.size(), 4u);
    for (auto& capsule : hotel->sleepCapsules) EXPECT_EQ(capsule->upgradeId, UpgradeId::nlSleepCapsules);
}

TEST_F(Hotel06RazavozaRuzadaTest, PathCheckNamesAnUnreachableCapsule) {
    // One capsule's guest point is moved away to (60, 60) while everything else stays put, which
    // is why exactly one error is expected below.
    hotel->sleepCapsules[2]->guestPoint->SetPosition({60, 60, 0});
    Platform::LogCapture log;
    hotel->ValidateAllPaths(*distances);
    ASSERT_EQ(log.Lines(Platform::LogLevel::error).size(), 1u);
    EXPECT_TRUE(log.Contains("Invalid path position for sleepCapsules[2].guestPos"));
}

TEST_F(Hotel06RazavozaRuzadaTest, StationsAndOrdersByUpgrades) {
    // Each row pairs an upgrade set with the full expected lists. Stations and orders are listed
    // separately because they can differ: a table or kitchen may stand while the dish it finishes
    // cannot be ordered, as its input has no source.
    struct Case {
        const char* name;
        ActiveUpgrades upgrades;
        std::vector<EntityId> entities;
        std::vector<ItemId> orders;
    } cases[] = {
        {"level 1: nothing to order", Upgrades(1), {EntityId::nlLaundry}, {}},
        {"level 2: the capsules", Upgrades(2), {EntityId::nlLaundry, EntityId::nlSleepCapsuleButton}, {}},
        {"level 4: the coffee machine and the luggage rack",
         Upgrades(4),
         {EntityId::nlLaundry, EntityId::nlCoffeeMachine, EntityId::nlSleepCapsuleButton, EntityId::nlLuggageRack},
         {ItemId::nlCoffee}},
        {"level 6: the oven and the tomato kitchen",
         Upgrades(6),
         {EntityId::nlLaundry, EntityId::nlCoffeeMachine, EntityId::nlOven, EntityId::nlTomatoKitchen,
          EntityId::nlSleepCapsuleButton, EntityId::nlLuggageRack},
         {ItemId::nlCoffee, ItemId::nlTomatoMeatballs}},
        {"level 12: waffles",
         Upgrades(12),
         {EntityId::nlLaundry, EntityId::nlCoffeeMachine, EntityId::nlWafflesTable, EntityId::nlOven,
          EntityId::nlTomatoKitchen, EntityId::nlSleepCapsuleButton, EntityId::nlLuggageRack},
         {ItemId::nlCoffee, ItemId::nlCoffeeWaffles, ItemId::nlTomatoMeatballs}},
        {"level 27: every station",
         Upgrades(27),
         {EntityId::nlLaundry, EntityId::nlCoffeeMachine, EntityId::nlWafflesTable, EntityId::nlBunsTable,
          EntityId::nlOven, EntityId::nlTomatoKitchen, EntityId::nlCreamKitchen, EntityId::nlSleepCapsuleButton,
          EntityId::nlLuggageRack},
         {ItemId::nlCoffee, ItemId::nlCoffeeWaffles, ItemId::nlCoffeeBuns, ItemId::nlTomatoMeatballs,
          ItemId::nlCreamyMeatballs}},
        {"no coffee machine: the tables stand, no coffee is ordered",
         Upgrades(27, {{UpgradeId::nlCoffeeMachine, 0}}),
         {EntityId::nlLaundry, EntityId::nlWafflesTable, EntityId::nlBunsTable, EntityId::nlOven,
          EntityId::nlTomatoKitchen, EntityId::nlCreamKitchen, EntityId::nlSleepCapsuleButton, EntityId::nlLuggageRack},
         {ItemId::nlTomatoMeatballs, ItemId::nlCreamyMeatballs}},
        {"no kitchen: meatballs are made but not served",
         Upgrades(27, {{UpgradeId::nlKitchen, 0}}),
         {EntityId::nlLaundry, EntityId::nlCoffeeMachine, EntityId::nlWafflesTable, EntityId::nlBunsTable,
          EntityId::nlOven, EntityId::nlSleepCapsuleButton, EntityId::nlLuggageRack},
         {ItemId::nlCoffee, ItemId::nlCoffeeWaffles, ItemId::nlCoffeeBuns}},
        {"no oven: the kitchens stand, no meatballs are ordered",
         Upgrades(27, {{UpgradeId::nlOven, 0}}),
         {EntityId::nlLaundry, EntityId::nlCoffeeMachine, EntityId::nlWafflesTable, EntityId::nlBunsTable,
          EntityId::nlTomatoKitchen, EntityId::nlCreamKitchen, EntityId::nlSleepCapsuleButton, EntityId::nlLuggageRack},
         {ItemId::nlCoffee, ItemId::nlCoffeeWaffles, ItemId::nlCoffeeBuns}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Vectors are compared element by element, so the sequence of the stations counts as well
        // as their presence. From level 2 to level 4 the coffee machine appears before the capsule
        // button, not at the end.
        EXPECT_EQ(IdsOf(hotel->CreateEntities(c.upgrades, ActiveBoosters{})), c.entities);
        // With nlOven at 0 the nine stations of level 27 become eight, both kitchens still among
        // them, while the five orders become three: the two meatball dishes drop out and the
        // coffee ones stay.
        EXPECT_EQ(hotel->GuestOrderItems(c.upgrades), c.orders);
    }
}

TEST_F(Hotel06RazavozaRuzadaTest, StationsStandAtTheirViewsWithTheirUpgradeRowsThroughTheBoosters) {
    const ActiveUpgrades upgrades = Upgrades(40);
    const auto& coffeeRow = upgrades.Get(UpgradeId::nlCoffeeMachine);
    const auto& ovenRow = upgrades.Get(UpgradeId::nlOven);
    const auto& kitchenRow = upgrades.Get(UpgradeId::nlKitchen);
    const auto& capsulesRow = upgrades.Get(UpgradeId::nlSleepCapsules);
    for (bool timer : {false, true}) {
        SCOPED_TRACE(timer ? "timer booster" : "no booster");
        // Integer division drops the remainder, so a time of 7 is expected to become 3 with the
        // booster and stays 7 without it.
        const auto half = [timer](int time) { return timer ? time / 2 : time; };
        const auto entities = hotel->CreateEntities(upgrades, ActiveBoosters{false, timer, false});
        // Stops the test before the indexing below can run past the end. The indices 0 to 8 rely
        // on the sequence in the level 27 row of the previous test: laundry, coffee machine, the
        // two coffee tables, oven, the two kitchens, capsule button, luggage rack.
        ASSERT_EQ(entities.size(), 9u);
        EXPECT_EQ(entities[0]->pos(), hotel->laundry->standPos());
        EXPECT_EQ(entities[0]->ProducesItems(), std::vector{ItemId::nlCleaner});

        // The reference cast doubles as a type check: a station of another class throws
        // std::bad_cast and the test fails.
        const auto& coffee = dynamic_cast<const FactoryEntity&>(*entities[1]);
        EXPECT_EQ(coffee.pos(), hotel->coffeeMachine->standPos());
        EXPECT_EQ(coffee.checkPos(), hotel->coffeeMachine->checkPosition->position());
        EXPECT_EQ(coffee.itemId(), ItemId::nlCoffee);
        EXPECT_EQ(coffee.slots(), coffeeRow.slots);
        EXPECT_EQ(coffee.time(), half(coffeeRow.time));

        // The coffee tables finish at once, whatever the boosters and their own tiers' times.
        const auto& waffles = dynamic_cast<const TransformEntity&>(*entities[2]);
        const auto& buns = dynamic_cast<const TransformEntity&>(*entities[3]);
        EXPECT_EQ(waffles.pos(), hotel->wafflesTable->standPos());
        EXPECT_EQ(buns.pos(), hotel->bunsTable->standPos());
        // Both tables take the same nlCoffee and turn it into different dishes, which is why
        // losing the coffee machine removes the waffle and bun orders along with plain coffee.
        EXPECT_EQ(waffles.transformPairs().OutputOf(ItemId::nlCoffee), ItemId::nlCoffeeWaffles);
        EXPECT_EQ(buns.transformPairs().OutputOf(ItemId::nlCoffee), ItemId::nlCoffeeBuns);
        EXPECT_EQ(waffles.time(), 0);
        EXPECT_EQ(buns.time(), 0);

        const auto& oven = dynamic_cast<const FactoryEntity&>(*entities[4]);
        EXPECT_EQ(oven.pos(), hotel->oven->standPos());
        EXPECT_EQ(oven.itemId(), ItemId::nlMeatballs);
        EXPECT_EQ(oven.time(), half(ovenRow.time));

        const auto& tomato = dynamic_cast<const TransformEntity&>(*entities[5]);
        const auto& cream = dynamic_cast<const TransformEntity&>(*entities[6]);
        EXPECT_EQ(tomato.pos(), hotel->tomatoKitchen->standPos());
        EXPECT_EQ(cream.pos(), hotel->creamKitchen->standPos());
        EXPECT_EQ(tomato.transformPairs().OutputOf(ItemId::nlMeatballs), ItemId::nlTomatoMeatballs);
        EXPECT_EQ(cream.transformPairs().OutputOf(ItemId::nlMeatballs), ItemId::nlCreamyMeatballs);
        // One nlKitchen row sets the time of both kitchens, just as tier 0 of that upgrade takes
        // both away in the station table above.
        EXPECT_EQ(tomato.time(), half(kitchenRow.time));
        EXPECT_EQ(cream.time(), half(kitchenRow.time));

        // The capsules stay powered for their tier's time; no booster shortens it.
        const auto& button = dynamic_cast<const SleepCapsuleButtonEntity&>(*entities[7]);
        EXPECT_EQ(button.pos(), hotel->sleepCapsuleButton->standPos());
        EXPECT_EQ(button.time(), capsulesRow.time);

        EXPECT_NE(dynamic_cast<const LuggageRackEntity*>(entities[8].get()), nullptr);
        EXPECT_EQ(entities[8]->pos(), hotel->luggageRack->standPos());
    }
}

TEST_F(Hotel06RazavozaRuzadaTest, CapsuleAndLuggageGuestsComeWithTheCapsules) {
    struct Case {
        const char* name;
        int level;
        ActiveUpgrades upgrades;
        std::vector<GuestSpecialOrder> orders;
    } cases[] = {
        {"level 1", 1, Upgrades(1), {}},
        // The luggage guests' range is the row's: none before the rack's level.
        {"level 2: capsules", 2, Upgrades(2), {GuestSpecialOrder::sleepCapsule, GuestSpecialOrder::luggage}},
        {"level 4: capsules and luggage", 4, Upgrades(4), {GuestSpecialOrder::sleepCapsule, GuestSpecialOrder::luggage}},
        {"level 50", 50, Upgrades(50), {GuestSpecialOrder::sleepCapsule, GuestSpecialOrder::luggage}},
        {"level 50 without capsules: no luggage either", 50, Upgrades(50, {{UpgradeId::nlSleepCapsules, 0}}), {}},
        // The luggage range does not depend on the rack.
        {"level 50 without the rack", 50, Upgrades(50, {{UpgradeId::nlLuggageRack, 0}}),
         {GuestSpecialOrder::sleepCapsule, GuestSpecialOrder::luggage}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto meta = Model::Level::LevelMetas::Get(6, c.level);
        const auto provider = hotel->GuestSpecialOrders(c.upgrades, *meta);
        // An empty list means that the provider itself must be a NoSpecialOrders, not a
        // MinMaxSpecialOrders with no ranges in it.
        if (c.orders.empty()) {
            EXPECT_NE(dynamic_cast<const Model::Director::NoSpecialOrders*>(provider.get()), nullptr);
            continue;
        }
        const auto* minMax = dynamic_cast<const MinMaxSpecialOrders*>(provider.get());
        // ASSERT leaves the whole test on failure, so minMax is never dereferenced as null, but
        // the cases after a failing one are not run either.
        ASSERT_NE(minMax, nullptr);
        EXPECT_FALSE(minMax->ignoreStartGuests);
        ASSERT_EQ(minMax->orderRanges.size(), c.orders.size());
        for (size_t i = 0; i < c.orders.size(); ++i) {
            EXPECT_EQ(minMax->orderRanges[i].order, c.orders[i]);
            // Each kind has its own source in the meta: for level 50, range 0 is the sleepCapsule
            // one and must equal specialGuests(), while range 1 is the luggage one and must equal
            // specialNumber().
            EXPECT_EQ(minMax->orderRanges[i].range,
                      c.orders[i] == GuestSpecialOrder::luggage ? meta->specialNumber() : meta->specialGuests());
        }
    }
}

TEST_F(Hotel06RazavozaRuzadaTest, DesignAnswers) {
    const auto meta = Model::Level::LevelMetas::Get(6, 50);
    EXPECT_EQ(hotel->SideGuestNum(*meta), 0);
    EXPECT_EQ(hotel->SideGuestOrderNum(*meta), Core::Utils::IntRange(0, 0));

    const auto info = hotel->GetEntityInfo();
    EXPECT_EQ(info.luggageRackEntityId, EntityId::nlLuggageRack);
    EXPECT_EQ(info.luggageUpgradeId, UpgradeId::nlLuggageRack);
    // The values are joined with ||, so a single one being set fails the check, without telling
    // which it was.
    EXPECT_FALSE(info.taxiQueueOrderType || info.taxiUpgradeId || info.photoAreaQueueOrderType ||
                 info.photoAreaUpgradeId || info.souvenirQueueOrderType || info.souvenirRackUpgradeId ||
                 info.conveyorEntityId);
    EXPECT_TRUE(info.conveyorConsumeItems.empty() && info.conveyorProduceItems.empty());
}
