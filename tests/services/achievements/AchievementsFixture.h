/*
 * Builds a working achievements module around one player and lets tests drive it by firing
 * triggers. A fired trigger goes through the global event to the listening module, which changes
 * the player's records by commands; tests then read the records, the journal lines in the captured
 * log and the recorded analytics. Much of the setup is static state shared by the process, so
 * SetUp installs it in a fixed order and TearDown puts it back. Time stands still unless a test
 * changes `now`.
 */
#pragma once
// A player with the shipped design tables, the command module behind the
// achievements module, a recording stand-in for the achievements' analytics, a
// server clock the test moves and a data folder of its own.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/App.h"
#include "common/AppProxy.h"
#include "data/player/Player.h"
#include "data/player/achievements/AchievementsHandlers.h"
#include "data/tables/Achievements.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "foundation/core/ServerTime.h"
#include "foundation/events/EventsAchievements.h"
#include "platform/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/time/Clock.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/CommandsAchievementChanges.h"
#include "services/achievements/AchievementTriggerContext.h"
#include "services/achievements/AchievementTriggerId.h"
#include "services/achievements/AchievementsModule.h"
#include "services/achievements/AchievementsStats.h"
#include "support/TempFolder.h"

namespace AchievementsTest {

using Model::AchievementsModel::AchievementId;
using Model::AchievementsModel::AchievementTriggerContext;
using Model::AchievementsModel::AchievementTriggerId;
using Model::AchievementsModel::AchievementType;
using Model::Players::SubStates::PlayerAchievement;

constexpr int64_t T0 = 1'800'000'000;  // Unix s
constexpr int64_t hour = 3600;

// Keeps one entry per report, empty lists included, so a test can tell a report without changes
// from no report at all. A click becomes one line, such as "warmWelcome Reward gem:5 tier 2".
class RecordingStats final : public Core::AppModule::AchievementModule::AchievementsStats {
public:
    void OnAchievementsCounter(const std::vector<AchievementId>& ids) override { counters.push_back(ids); }
    void OnRewardClick(AchievementId id, const Model::Rewards::Reward& reward, int32_t tier) override {
        clicks.push_back(Core::Utils::EnumToString(id) + " " + reward.ToString() + " tier " + std::to_string(tier));
    }
    std::vector<std::vector<AchievementId>> counters;
    std::vector<std::string> clicks;
};

class AchievementsTestBase : public ::testing::Test {
protected:
    void SetUp() override {
        // The source has to be set before Init, which loads the tables through it.
        Model::GameData::TableSource::SetReader(
            Model::GameData::TableSource::FromDirectory(std::string(HOTEL_CONTENT_DIR) + "/secure"));
        Model::GameData::DesignTables::Init();
        Platform::DataFolder::SetPath(dataFolder.Path().string());
        // `now` is in seconds and the clock in milliseconds. The lambda reads the member at each
        // call, so changing `now` moves the clock at once; it also holds `this`, which is why
        // TearDown resets the clock.
        Platform::Clock::SetUtcNow([this] { return now * 1000; });
        Core::Utils::ServerTime::RunOnStart();
        app.commands = std::make_shared<Core::Commands::CommandsModule>(appProxy);
        // Fresh handlers: the triple-thaw count lives in its handler.
        Model::GameData::AchievementData::AchievementsHandlers::Reset();
        module = std::make_shared<Core::AppModule::AchievementModule::AchievementsModule>(
            appProxy, std::make_shared<Core::Commands::Main::CommandsAchievementChanges>(app.commands), stats);
        app.achievementModule = module;
        app.playerProxy->SetPlayer(std::make_shared<Model::Players::Player>("u1"));
        // A plain pointer to the player set one line above, with no ownership. A test that sets
        // another player has to fetch it again.
        player = app.player();
        module->StartListening();
    }
    void TearDown() override {
        // Both the app and the fixture hold the module, and both let go of it before the clock and
        // the tables it works with are reset.
        app.achievementModule.reset();
        module.reset();
        Core::Utils::ServerTime::RunOnStart();
        Platform::Clock::Reset();
        Platform::DataFolder::ResetPath();
        Model::GameData::DesignTables::Reset();
        Model::GameData::TableSource::ResetReader();
    }

    // The event gets its own copy of the context, so a test may change its local one and fire
    // again.
    static void Fire(AchievementTriggerId trigger, const AchievementTriggerContext& context) {
        Model::GameEvents::Events::AchievementTriggerEvent::Fire(trigger,
                                                                 std::make_shared<AchievementTriggerContext>(context));
    }
    static void Fire(AchievementTriggerId trigger) { Model::GameEvents::Events::AchievementTriggerEvent::Fire(trigger); }
    // The level's end facts at the clock's time.
    AchievementTriggerContext LevelEnd() const {
        AchievementTriggerContext facts;
        facts.currTime = now;
        facts.loosedGuestsCount = 0;
        facts.isItemDropped = false;
        facts.areCheckinablesClean = true;
        facts.earnedCoins = 100;
        facts.likesCount = 3;
        facts.smilesCount = 2;
        facts.roomColorMatched = 1;
        return facts;
    }

    // Gives the live record, which must exist for the id. Writing to it changes the player
    // directly, with no command and so no journal line.
    PlayerAchievement& Record(AchievementId id) { return *player->achievements.GetPlayerAchievement(id); }
    // Opens the hotel (with the ones before it) and puts the player in it at that level.
    void EnterHotel(int32_t hotelId, int32_t level = 1) {
        for (int32_t h = 1; h <= hotelId; ++h) player->progress.hotels.CreateNewHotelIfNotExist(h);
        player->progress.hotels.currentHotelId = hotelId;
        player->progress.hotels.Get(hotelId).level = level;
    }
    void SetDotLevel(int32_t hotelId, Model::Director::Upgrades::UpgradeId upgradeId, int32_t dotLevel) {
        // Tiers are one above the dot levels: dot level 2 is stored as tier 3. `at` throws if the
        // hotel does not have this upgrade.
        player->progress.hotels.Get(hotelId).upgrades.at(upgradeId).tier = dotLevel + 1;
    }
    std::vector<std::string> Journal() const {
        std::vector<std::string> lines;
        for (const auto& entry : log.Entries()) {
            // Searching backwards from position 0 can match at the very start alone, so this is a
            // prefix test.
            if (entry.message.rfind("| Command: ", 0) == 0) lines.push_back(entry.message);
        }
        return lines;
    }
    std::vector<std::string> Warnings() const { return log.Lines(Platform::LogLevel::warning); }

    int64_t now = T0;
    TestSupport::TempFolder dataFolder;
    // Declared above the app and the module, so it captures from before they are made until after
    // they are destroyed.
    Platform::LogCapture log;
    Core::App app;
    // Holds the address of `app`, so it has to be declared after it and is destroyed before it.
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(&app);
    std::shared_ptr<RecordingStats> stats = std::make_shared<RecordingStats>();
    std::shared_ptr<Core::AppModule::AchievementModule::AchievementsModule> module;
    Model::Players::Player* player = nullptr;
};

}  // namespace AchievementsTest
