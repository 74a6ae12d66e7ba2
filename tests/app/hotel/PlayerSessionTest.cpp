// The session over the application the start-up loaded: its achievements hear each
// hotel set up through their own link to the app's signals, so the session reports
// none of them again.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/AchievementId.h"
#include "common/App.h"
#include "common/AppProxy.h"
#include "common/AppSignals.h"
#include "common/Constants.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "hotel/PlayerSession.h"
#include "platform/Log.h"
#include "platform/container/LifetimeScope.h"
#include "progress/commands/CommandsModule.h"
#include "services/achievements/AchievementsModule.h"
#include "services/achievements/AchievementsStats.h"

namespace {

using Core::AppModule::AchievementModule::AchievementsModule;

class CountedReports : public Core::AppModule::AchievementModule::AchievementsStats {
public:
    // A hotel set up reports every counter; a change reports the changed ones.
    void OnAchievementsCounter(const std::vector<Model::AchievementsModel::AchievementId>& ids) override {
        if (!ids.empty()) ++everyCounter;
    }
    void OnRewardClick(Model::AchievementsModel::AchievementId, const Model::Rewards::Reward&, int32_t) override {}
    int everyCounter = 0;
};

TEST(PlayerSessionTest, OverTheStartUpsAppEachHotelSetUpIsReportedOnce) {
    Platform::LogCapture quiet;
    Core::Constants::Initialize();
    Model::GameData::DesignTables::Init();
    auto app = std::make_shared<Core::App>();
    auto signals = std::make_shared<Core::AppModule::AppSignals>();
    app->resolver = Platform::LifetimeScope::CreateRoot([&](Platform::ContainerBuilder& b) { b.RegisterInstance(signals); });
    app->playerProxy->SetPlayer(std::make_shared<Model::Players::Player>("session-test"));
    auto proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(app.get());
    app->commands = std::make_shared<Core::Commands::CommandsModule>(proxy);
    auto reports = std::make_shared<CountedReports>();
    app->achievementModule = std::make_shared<AchievementsModule>(proxy, nullptr, reports);
    app->achievementModule->Connect(*signals);

    signals->onHotelReady.Invoke();  // the start-up's first hotel, before the game starts
    ASSERT_EQ(reports->everyCounter, 1);
    HotelApp::PlayerSession session(app);
    EXPECT_EQ(reports->everyCounter, 1) << "the first hotel is not reported a second time";
    signals->onHotelReady.Invoke();  // the player moves to another hotel
    EXPECT_EQ(reports->everyCounter, 2);
}

}  // namespace
