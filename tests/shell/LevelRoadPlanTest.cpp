// The plan of a level the player starts: it asks only for what stands in the hotel
// when the level starts, so a station bought but still on its way gets no orders.
#include <set>
#include <string>

#include "LevelRoadFixture.h"
#include "data/tables/Upgrades.h"
#include "foundation/core/EnumNames.h"
#include "level/planning/actions/DoubleOrderAction.h"
#include "level/planning/actions/OrderAction.h"
#include "level/planning/model/context/ContextStatic.h"
#include "level/planning/scenario/Scenario.h"
#include "level/runtime/scenario/Scenario.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/UpgradeCommands.h"

namespace LevelRoadTest {
namespace {

using Model::GameData::UpgradeId;

class LevelRoadPlanTest : public LevelRoadTest {
protected:
    // The player stands before that level of that hotel (its scene loaded) with every
    // tier the level recommends, except the station, which is bought and on its way.
    void PlayerWithStationOnItsWay(int32_t hotelId, int32_t level, UpgradeId station) {
        for (Platform::GameObject* root : built) Platform::GameObject::DestroyImmediate(root);
        built.clear();
        LoadHotel(hotelId);
        auto& hotels = player->progress.hotels;
        hotels.AdmUnlockHotel(hotelId);
        hotels.currentHotelId = hotelId;
        auto& hotel = hotels.Get(hotelId);
        hotel.level = level;
        for (const auto& row : Model::GameData::Upgrades::GetRecommendUpgrades(hotelId, level)) {
            auto& record = hotel.upgrades.at(row.id);
            record.tier = record.visualTier = row.id == station ? record.minTier() : row.tier;
            record.deliveryTime.reset();
        }
        const auto& first = hotel.upgrades.at(station).upgradeMeta().Get(hotel.upgrades.at(station).tier + 1);
        Core::Commands::Main::BuyUpgradeCommand buy(hotelId, first, 0, 0);
        app.commands->ExecuteOrFail(buy);
        SetLives(5);
    }

    // As the play button starts it, through the pre-level popup where there is one.
    void StartLevel() {
        tasks.startPopups.clear();
        flow->StartButtonClicked();
        if (!tasks.startPopups.empty()) tasks.startPopups[0]->onStartLevel.Invoke(Model::Game::ActiveBoosters{});
        ASSERT_TRUE(RunUntil([this]() { return Running(); }));
    }

    // The dishes of the plan's orders whose stations the running level lacks.
    std::set<std::string> OrdersTheHotelCannotMake() const {
        const auto& game = *flow->game();
        std::set<std::string> missing;
        const auto check = [&](const auto& chain, const std::string& dishes) {
            if (!chain) return;
            for (const auto& [offset, entity] : chain->zevActions)
                if (!game.cs->HasEntity(entity)) missing.insert(dishes);
        };
        for (const auto& history : game.scenario.scenario->actions) {
            if (history.act.IsLeft()) continue;
            const auto& act = history.act.GetRight();
            if (auto order = std::dynamic_pointer_cast<const Model::Director::Actions::OrderAction>(act))
                check(order->makeItemActions, ToString(order->itemId));
            if (auto order = std::dynamic_pointer_cast<const Model::Director::Actions::DoubleOrderAction>(act))
                check(order->makeItemActions, ToString(order->itemId1) + "+" + ToString(order->itemId2));
        }
        return missing;
    }
};

TEST_F(LevelRoadPlanTest, AStationStillOnItsWayGetsNoOrdersAndOnceDeliveredItIsPlannedWith) {
    struct Case {
        int32_t hotel;
        int32_t level;
        UpgradeId station;
    } cases[] = {
        {2, 5, UpgradeId::llKitchen},
        {3, 2, UpgradeId::bcMulledWinePot},  // the hotel's first station
        {4, 2, UpgradeId::rpTandoor},
        {5, 5, UpgradeId::riGrill},
        {2, 18, UpgradeId::llBathrobe},
        {3, 5, UpgradeId::bcKitchen},
        {3, 10, UpgradeId::bcFruits},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(ToString(c.station));
        ASSERT_TRUE(Model::Director::Upgrades::ActiveUpgrades(
                        Model::GameData::Upgrades::GetRecommendUpgrades(c.hotel, c.level))
                        .Get(c.station)
                        .enabled);
        PlayerWithStationOnItsWay(c.hotel, c.level, c.station);
        StartLevel();
        ASSERT_TRUE(flow->game()->scenario.scenario);
        EXPECT_FALSE(flow->game()->activeUpgrades.Get(c.station).enabled);
        EXPECT_FALSE(flow->game()->recommendUpgrades.Get(c.station).enabled);
        EXPECT_EQ(OrdersTheHotelCannotMake(), std::set<std::string>{});
        flow->DestroyGame();
        pump.Frames(1);

        // Delivered, the station is in the plan again.
        Core::Commands::Main::ActivateUpgradeCommand activate(c.hotel, c.station);
        app.commands->ExecuteOrFail(activate);
        StartLevel();
        EXPECT_TRUE(flow->game()->recommendUpgrades.Get(c.station).enabled);
        EXPECT_EQ(OrdersTheHotelCannotMake(), std::set<std::string>{});
        flow->DestroyGame();
        pump.Frames(1);
    }
}

}  // namespace
}  // namespace LevelRoadTest
