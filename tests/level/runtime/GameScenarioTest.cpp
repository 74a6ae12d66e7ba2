/*
 * Checks how a hotel scene, a level's meta data and a set of upgrades become the timings and the
 * static context used for planning and play. No level runs here: a scenario is built by value for
 * the question at hand and asked for one of its products. Expected values are mostly worked out
 * from the same upgrade tables, scene positions and meta data, so a change of balance in the
 * tables need not break the tests. The last tests alter the loaded hotel to show which faults stop
 * the build and which are tolerated.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "data/tables/LevelMetas.h"
#include "data/tables/Upgrades.h"
#include "foundation/core/log/Errors.h"
#include "level/planning/entities/factory/FactoryEntity.h"
#include "level/planning/model/Entity.h"
#include "level/planning/model/guests/GuestTimer.h"
#include "level/runtime/scenario/Scenario.h"
#include "scene/HotelSceneFixture.h"

using Model::Director::EntityId;
using Model::Director::GuestTimerState;
using Model::Director::ItemId;
using Model::Director::QueueOrderType;
using Model::Director::Upgrades::ActiveUpgrades;
using Model::Director::Upgrades::UpgradeId;
using Model::Game::ActiveBoosters;
using Model::Game::GameAdmTweaks;
using Model::Game::GameScenario;
using Model::GameData::Upgrades;
using Model::Level::LevelMetas;

namespace {

class GameScenarioTest : public HotelSceneTest {
protected:
    // Loads the hotel anew for each test, since some tests change its rooms and queues. The
    // pointer does not own the hotel.
    void SetUp() override { hotel = &LoadHotel(1); }

    static ActiveUpgrades Recommended(int levelNum) { return ActiveUpgrades(Upgrades::GetRecommendUpgrades(1, levelNum)); }

    // Builds a fresh scenario on each call from the shared hotel, so a test can alter the hotel
    // first and then see the effect. The boosters given here belong to the running level, while
    // the upgrades are the ones recommended for that level.
    GameScenario ScenarioOf(int levelNum, ActiveBoosters boosters = {}, GameAdmTweaks tweaks = {}) const {
        return GameScenario({hotel, LevelMetas::Get(1, levelNum), distances, boosters, tweaks, Recommended(levelNum)});
    }

    int32_t ItemPrice(const ActiveUpgrades& upgrades, UpgradeId id) const { return upgrades.Get(id).itemPrice; }

    World::Hotel::Hotels::HotelObj* hotel = nullptr;
};

// Keeps the order of the entities, so the comparisons below also check the order in which the
// stations are built.
std::vector<EntityId> IdsOf(const std::vector<Model::Director::EntityPtr>& entities) {
    std::vector<EntityId> ids;
    for (auto& entity : entities) ids.push_back(entity->id());
    return ids;
}

}  // namespace

TEST_F(GameScenarioTest, TimingsReadTheHotelsCleanerReceptionAndRoomUpgradesAndItsFloor) {
    for (int level : {1, 10, 45}) {
        SCOPED_TRACE("level " + std::to_string(level));
        const ActiveUpgrades upgrades = Recommended(level);
        const auto timings = ScenarioOf(level).CreateTimings(upgrades);
        // The table holds seconds and the timings hold ticks of a tenth of a second, so a limit of
        // 60 seconds becomes 600.
        EXPECT_EQ(timings->timeLimit(), LevelMetas::Get(1, level)->timeLimitSeconds() * 10);
        EXPECT_EQ(timings->cleanRoomTime(), upgrades.Get(UpgradeId::esCleaner).time);
        EXPECT_EQ(timings->reception().green, upgrades.Get(UpgradeId::esReception).patience + 100);
        EXPECT_EQ(timings->RoomOrder(0).green, upgrades.Get(UpgradeId::esRoom).patience + 110);
        // Rooms are timed by kind, counted from 0. With a single kind in this hotel, index 1 is
        // already out of range and throws instead of falling back to kind 0.
        EXPECT_THROW(timings->RoomOrder(1), Core::Utils::ArgumentOutOfRangeError);  // one room kind

        const Platform::Vector3 zev = hotel->zevStandPoint->position();
        const Platform::Vector3 bed = hotel->rooms[4]->guestPos();
        // Distance over the speed of 8 gives seconds, times ten gives ticks, and a started tick
        // counts in full. A distance of 10 takes 1.25 seconds, or 12.5 ticks, which becomes 13.
        EXPECT_EQ(timings->ZevRunTime(zev, bed), int(std::ceil(distances->Calc(zev, bed) / 8.0f * 10)));
    }
}

TEST_F(GameScenarioTest, TimingsTakeTheRunningLevelsBoostersAndSwitches) {
    const ActiveUpgrades upgrades = Recommended(10);
    const int cleanTime = upgrades.Get(UpgradeId::esCleaner).time;
    const auto plain = ScenarioOf(10).CreateTimings(upgrades);
    const auto boosted = ScenarioOf(10, {true, true, false}, {true, false}).CreateTimings(upgrades);
    EXPECT_EQ(plain->zevSpeed(), 8.0f);
    EXPECT_EQ(boosted->zevSpeed(), 16.0f);
    EXPECT_EQ(plain->cleanRoomTime(), cleanTime);
    // The halving is done in whole ticks, so an odd time loses its half: 25 would become 12.
    EXPECT_EQ(boosted->cleanRoomTime(), cleanTime / 2);
    EXPECT_EQ(plain->guestSpeed(), 3.0f);
    EXPECT_EQ(boosted->guestSpeed(), 10.0f);
}

TEST_F(GameScenarioTest, PlanningContextOfALevelAtItsRecommendedUpgrades) {
    // The laundry is there from the first case on but adds nothing that guests can order, so level
    // 1 has one station and an empty order list.
    struct Case {
        int level;
        std::vector<EntityId> entities;
        std::vector<ItemId> orders;
    } cases[] = {
        {1, {EntityId::esLaundry}, {}},
        {6, {EntityId::esLaundry, EntityId::esCoffeeMaker}, {ItemId::esCoffee}},
        {30, {EntityId::esLaundry, EntityId::esCoffeeMaker, EntityId::esSandwichMaker}, {ItemId::esCoffee, ItemId::esSandwich}},
    };
    const std::vector<int32_t> rooms{0, 1, 2, 3, 4};
    for (const Case& c : cases) {
        SCOPED_TRACE("level " + std::to_string(c.level));
        const auto meta = LevelMetas::Get(1, c.level);
        const ActiveUpgrades upgrades = Recommended(c.level);
        // The running level's boosters reach the plan's timings only, not its prices or stations.
        const auto cs = ScenarioOf(c.level, {true, true, true}).CreateScenarioContextStatic(meta->guests());

        EXPECT_EQ(cs->placeIds(), rooms);
        EXPECT_EQ(cs->roomIds(), rooms);
        // Places, rooms and orderable places are the same five ids here, since each place of this
        // hotel is a room.
        EXPECT_EQ(cs->orderablePlaceIds(), rooms);
        EXPECT_EQ(cs->roomColorNum(), 1);
        EXPECT_EQ(cs->GetRoomColor(3), 0);
        const int32_t roomPrice = ItemPrice(upgrades, UpgradeId::esRoom);
        EXPECT_EQ(cs->GetRoomPrice(2, GuestTimerState::green, false), roomPrice);
        // Yellow costs 2 coins of the price, and the last argument adds 3 only where the level has
        // room colours enabled. A room of 20 then gives 21 with colours and 18 without.
        EXPECT_EQ(cs->GetRoomPrice(2, GuestTimerState::yellow, true), roomPrice - 2 + (meta->roomColorsEnabled() ? 3 : 0));
        // Cleaning is halved by the timer booster, while the coffee maker further down keeps its
        // full time under the same boosters.
        EXPECT_EQ(cs->timings().cleanRoomTime(), upgrades.Get(UpgradeId::esCleaner).time / 2);
        EXPECT_EQ(cs->timings().zevSpeed(), 16.0f);

        EXPECT_EQ(cs->guestSpawnPos(), hotel->guestSpawnPoint->position());
        EXPECT_EQ(cs->zevStartPos(), hotel->zevStandPoint->position());
        const Platform::Vector3 checkInHead = hotel->GetQueueInfo(QueueOrderType::checkIn)->GetHeadPos();
        EXPECT_EQ(cs->checkInPos(), checkInHead);
        // The average place in the check-in queue is taken to be its head, so planning does not
        // reckon with a longer queue.
        EXPECT_EQ(cs->checkInAverageQueuePos(), checkInHead);
        EXPECT_EQ(cs->GetQueuePos(QueueOrderType::checkOut), hotel->GetQueueInfo(QueueOrderType::checkOut)->GetHeadPos());
        EXPECT_EQ(cs->GetPlaceGuestPos(1), hotel->rooms[1]->guestPos());
        EXPECT_EQ(cs->GetPlaceCleaningPos(4), hotel->rooms[4]->cleaningPos());
        // The delivery place is a pair, and its second half is the right side of the room.
        EXPECT_EQ(cs->GetPlaceDeliveryPos(0).second, hotel->rooms[0]->rightDeliveryPos());

        EXPECT_EQ(IdsOf(cs->entities()), c.entities);
        EXPECT_EQ(cs->guestOrderItems(), c.orders);
        // Level 1 has no coffee maker, so the lookup must be guarded.
        if (cs->HasEntity(EntityId::esCoffeeMaker)) {
            const auto& coffee = dynamic_cast<const Model::Director::Entities::FactoryEntity&>(
                *cs->GetEntity(EntityId::esCoffeeMaker));
            EXPECT_EQ(coffee.time(), upgrades.Get(UpgradeId::esCoffeeMaker).time);
        }
        EXPECT_EQ(cs->cleanerItemId(), ItemId::esCleaner);
        // Unlike the order list above, this holds the sandwich in all three cases, even on levels
        // without a sandwich maker.
        EXPECT_EQ(cs->foodOrderItems(), std::vector{ItemId::esSandwich});
        EXPECT_EQ(cs->GetCoinsForUpgrade(UpgradeId::esSandwich), ItemPrice(upgrades, UpgradeId::esSandwich));
        // An upgrade that sells nothing has no coins to give, and asking for them throws instead
        // of returning 0.
        EXPECT_THROW(cs->GetCoinsForUpgrade(UpgradeId::esCleaner), Core::Utils::GameError);

        EXPECT_EQ(cs->maxGuests(), meta->guests());
        EXPECT_EQ(cs->orders(), meta->orders());
        EXPECT_EQ(cs->difficulty(), meta->difficulty());
        EXPECT_EQ(cs->goal(), meta->goal());
        EXPECT_EQ(cs->sleepers().max, meta->sleepers().max);
        EXPECT_EQ(cs->foodOrders().max, meta->foodOrders().max);
        EXPECT_EQ(cs->sideGuests(), 0);
    }
}

TEST_F(GameScenarioTest, TheMoneyBoosterDoublesEveryPriceOfTheLiveContext) {
    const ActiveUpgrades upgrades = Recommended(30);
    // The boosters passed to this call decide the prices, not those of the scenario, which has
    // none here.
    const auto live = ScenarioOf(30).CreateContextStatic(upgrades, {false, false, true}, 8);
    const int32_t room = ItemPrice(upgrades, UpgradeId::esRoom);
    const int32_t coffee = ItemPrice(upgrades, UpgradeId::esCoffee);
    const int32_t sandwich = ItemPrice(upgrades, UpgradeId::esSandwich);
    EXPECT_EQ(live->GetRoomPrice(0, GuestTimerState::green, false), 2 * room);
    // The loss for a late guest is doubled together with the price: red takes 4 before doubling
    // and 8 after. For coffee at yellow the loss is 2, so a price of 10 gives 8 plain and 16
    // boosted.
    EXPECT_EQ(live->GetRoomPrice(0, GuestTimerState::red, false), 2 * room - 8);
    EXPECT_EQ(live->GetCoinsForItem(ItemId::esCoffee, GuestTimerState::yellow), 2 * coffee - 4);
    EXPECT_EQ(live->GetCoinsForUpgrade(UpgradeId::esSandwich), 2 * sandwich);
    EXPECT_EQ(live->maxGuests(), 8);

    const auto plain = ScenarioOf(30).CreateContextStatic(upgrades, {}, 8);
    EXPECT_EQ(plain->GetCoinsForItem(ItemId::esCoffee, GuestTimerState::yellow), coffee - 2);
}

TEST_F(GameScenarioTest, AFaultyHotelStopsTheBuild) {
    struct Case {
        const char* name;
        std::function<void()> breakIt;
        const char* message;
    } cases[] = {
        {"two rooms with one id", [this] { hotel->rooms[3]->SetId(1); }, "Two places share the id 1 in checkinableColors"},
        {"no check-in queue", [this] { hotel->guestQueueInfos.pop_back(); hotel->guestQueueInfos.erase(hotel->guestQueueInfos.begin()); },
         "The hotel has no checkIn queue layout"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Numbers the rooms afresh, which undoes the shared id left by the first case. The queue
        // layouts are copied and put back below for the same reason.
        hotel->NumberPlaces();
        const auto queues = hotel->guestQueueInfos;
        c.breakIt();
        try {
            ScenarioOf(6).CreateScenarioContextStatic(5);
            // Reached only when nothing was thrown. Without it a build that accepts the faulty
            // hotel would pass unnoticed.
            ADD_FAILURE() << "built";
        } catch (const Core::Utils::GameError& e) {
            EXPECT_EQ(std::string(e.what()), c.message);
        }
        hotel->guestQueueInfos = queues;
    }
    // A missing hotel is refused by the constructor itself, before any context is asked for.
    EXPECT_THROW(GameScenario({nullptr, LevelMetas::Get(1, 1), distances, {}, {}, Recommended(1)}),
                 Core::Utils::NullReferenceError);
}

TEST_F(GameScenarioTest, ARoomOfAKindTheHotelDoesNotListHasNoColour) {
    // The colour is looked up among the room kinds the hotel lists. An unlisted kind gives -1 and
    // does not raise the number of colours, and the other rooms keep colour 0.
    hotel->rooms[2]->upgradeId = UpgradeId::llRoomRed;
    const auto cs = ScenarioOf(6).CreateScenarioContextStatic(5);
    EXPECT_EQ(cs->GetRoomColor(1), 0);
    EXPECT_EQ(cs->GetRoomColor(2), -1);
    EXPECT_EQ(cs->roomColorNum(), 1);
}
