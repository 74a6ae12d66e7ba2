/*
 * Gives a test a fresh player and app on top of process-wide settings, so most of the work is
 * putting those settings in place and taking them back. SetUp redirects the data folder and the
 * clock before it makes the player, the shortcuts and the commands, which all share one app. Tests
 * then change the player through the small setters and move time by changing now. TearDown removes
 * what would outlive the fixture; a derived fixture calls this SetUp first and this TearDown after
 * dropping its own parts.
 */
#pragma once
// The level road's popups over a real player record and command module: the design
// tables and texts from the content, the player file in a scratch folder, a clock the
// test sets, and the achievement triggers heard.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Constants.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "data/tables/LevelMetas.h"
#include "data/tables/TableSource.h"
#include "foundation/core/EnumNames.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/events/EventsAchievements.h"
#include "foundation/texts/NLS.h"
#include "platform/UiFixture.h"
#include "platform/device/DataFolder.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Clock.h"
#include "progress/commands/CommandsModule.h"
#include "services/achievements/AchievementTriggerId.h"
#include "services/analytics/StatsModule.h"
#include "support/TempFolder.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "ui/framework/tasks/UITaskTools.h"
#include "ui/popups/level/LevelPopupHooks.h"
#include "ui/screens/hotelview/HudHooks.h"

class LevelPopupsTest : public UiTest {
protected:
    // Takes the place of the analytics, so that commands can report rewards with nothing recorded.
    struct QuietStats final : Core::Managers::Analytics::StatsModule {
        void OnReward(const std::vector<Model::Rewards::Reward>&, Core::Commands::Main::RewardType, std::optional<int32_t>,
                      const std::optional<std::string>&) override {}
    };

    void SetUp() override {
        UiTest::SetUp();
        // A static local is initialised once, so the first test loads the tables and the later
        // ones in the same process share them.
        static const bool tables = [] {
            using Model::GameData::TableSource;
            // The reader has to be set before Init, which loads the tables through it.
            TableSource::SetReader(TableSource::FromDirectory(std::string(HOTEL_CONTENT_DIR) + "/secure"));
            Model::GameData::DesignTables::Init();
            Core::Nls::NLS::SetLang(Core::Nls::Lang::en);
            return true;
        }();
        (void)tables;
        Platform::DataFolder::SetPath(folder.Path().string());
        // now counts seconds and the clock wants milliseconds. The callback reads now at each
        // call, so a test moves time by assigning to it.
        Platform::Clock::SetUtcNow([this] { return now * 1000; });
        Core::Utils::ServerTime::RunOnStart();
        app.stats = std::make_shared<QuietStats>();
        app.playerProxy->SetPlayer(std::make_shared<Model::Players::Player>("p"));
        auto proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(&app);
        app.shortcuts = std::make_shared<Core::AppModule::PlayerShortcuts>(proxy, app.playerProxy);
        app.commands = std::make_shared<Core::Commands::CommandsModule>(proxy);
        // The handler writes into this fixture, so its id is kept and TearDown removes it before
        // the fixture is gone.
        triggerHandler = Model::GameEvents::GameEvents<Model::GameEvents::Events::AchievementTriggerEvent>::Add(
            [this](const Model::GameEvents::Events::AchievementTriggerEvent& e) {
                triggers.emplace_back(Core::Utils::EnumName(e.triggerId));
            });
        savedPayments = Core::Managers::Platform::hasPayments;
    }
    void TearDown() override {
        Model::GameEvents::GameEvents<Model::GameEvents::Events::AchievementTriggerEvent>::Remove(triggerHandler);
        // These hooks are global; they are emptied so that callbacks set by one test do not run in
        // the next.
        View::Popups::LevelPopupHooks::Get() = {};
        View::Screen::HudHooks::Install({});
        Core::Managers::Platform::hasPayments = savedPayments;
        // As at the program's end: a popup sequence still waiting on a popup ends instead of outliving the test.
        Core::UI::UITaskTools::CancelPendingWaits();
        Platform::SceneManager::ClearRegistry();
        Core::Utils::ServerTime::RunOnStart();
        Platform::Clock::Reset();
        Platform::DataFolder::ResetPath();
        UiTest::TearDown();
    }

    Model::Players::Player& player() { return *app.player(); }
    int32_t Amount(Model::Players::PlayerItemId id) { return player().items.GetAmount(id); }
    void SetAmount(Model::Players::PlayerItemId id, int32_t amount) { player().items.SetAmount(id, amount); }
    void SetLevel(int32_t level) { player().progress.hotels.GetCurrentPlayerHotel().level = level; }
    // Puts the end of the refill five whole refill periods ahead of now, so that no life has come
    // back yet.
    void NoLives() { player().lives.livesRefillTimeEnd = now + 5 * Core::Constants::secondsForRefillOneLife; }
    static std::shared_ptr<const Model::Level::LevelMeta> Level(int32_t hotel, int32_t level) {
        return Model::Level::LevelMetas::Get(hotel, level);
    }
    // A level of hotel 1 with that goal type, from the tables.
    static std::shared_ptr<const Model::Level::LevelMeta> LevelWithGoal(Model::Level::GoalType type) {
        // Tries levels 1 to 199 in order and gives the first match, or null when none has that
        // goal, so callers have to check.
        for (int32_t n = 1; n < 200; ++n)
            if (auto meta = Level(1, n); meta && meta->goal().type == type) return meta;
        return nullptr;
    }
    template <class T>
    static std::vector<T*> Open() {
        return Platform::SceneManager::FindObjectsOfType<T>();
    }

    Platform::SubscriptionBag subs;
    TestSupport::TempFolder folder;
    // In seconds, fixed so that results do not depend on the day the tests run.
    int64_t now = 1'800'000'000;
    Core::App app;
    std::vector<std::string> triggers;
    Model::GameEvents::GameEvents<Model::GameEvents::Events::AchievementTriggerEvent>::HandlerId triggerHandler{};
    // The payment flag as it was before the test, since a test may switch it and TearDown puts it
    // back.
    bool savedPayments = true;
};
