/*
 * Runs game commands against a player record and makes their effects readable. SetUp joins player,
 * services and command module in one Core::App, which the modules reach through the shared
 * AppProxy. Run passes a command to the command module; afterwards a test looks at the player, the
 * journal, the saved file or the recorded calls. The analytics and routine recorders write to one
 * CallLog, so calls to different services keep their common order. Clock, table reader, data
 * folder and analytics sinks are global, so TearDown must put them back, and a derived fixture has
 * to call this SetUp before its own.
 */
#pragma once
// A player with the shipped design tables, an app record with the command module,
// recording stand-ins for analytics, live events, the routine controllers and the
// upload, a fixed server clock and a data folder of its own.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Constants.h"
#include "data/player/Player.h"
#include "data/player/PlayerFile.h"
#include "data/player/happenings/PlayerHappeningCascadeState.h"
#include "data/player/happenings/PlayerHappeningSeasonPassState.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "events/HappeningModule.h"
#include "foundation/core/ServerTime.h"
#include "platform/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/time/Clock.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/level/LevelResults.h"
#include "services/achievements/AchievementsModule.h"
#include "services/analytics/Attribution.h"
#include "services/analytics/ClickContext.h"
#include "services/analytics/StatsModule.h"
#include "services/purchasing/SimpleProduct.h"
#include "support/TempFolder.h"

namespace ProgressTest {

using Model::Players::PlayerItemId;

// The 64-bit type matters: T0 itself would fit into 32 bits, but T0 * 1000, used for dates in
// milliseconds, would not.
constexpr int64_t T0 = 1'800'000'000;  // Unix s

// Every call, in order, as one line each.
struct CallLog {
    std::vector<std::string> calls;
    void Add(std::string call) { calls.push_back(std::move(call)); }
};

// Turns calls into text that tests compare literally, so changing a format here changes what they
// must expect. Parameters left unnamed are not recorded.
class RecordingStats final : public Core::Managers::Analytics::StatsModule {
public:
    explicit RecordingStats(CallLog& log) : log(log) {}
    void OnReward(const std::vector<Model::Rewards::Reward>& rewards, Core::Commands::Main::RewardType rewardType,
                  std::optional<int32_t>, const std::optional<std::string>&) override {
        std::string text = "reward " + Core::Commands::Main::ToString(rewardType);
        for (const auto& r : rewards) text += " " + r.ToString();
        log.Add(text);
    }
    void OnVirtualCurrencyPurchase(const std::string& productId, const std::map<std::string, double>& purchase,
                                   const std::map<PlayerItemId, int32_t>&, const std::optional<std::string>&) override {
        std::string text = "virtual " + productId;
        // The amount loses its fraction: 4.9 is written as 4. The map is sorted by name, so the
        // order of the parts doesn't depend on the caller.
        for (const auto& [name, value] : purchase) text += " " + name + "=" + std::to_string(static_cast<int64_t>(value));
        log.Add(text);
    }
    void OnCoinboxAdd(int32_t added, int32_t newCount, PlayerItemId) override {
        log.Add("coinbox " + std::to_string(added) + " " + std::to_string(newCount));
    }
    void OnInAppPurchase(const Core::AppModule::Purchasing::SimpleProduct& product,
                         const std::vector<Model::Rewards::Reward>&) override {
        log.Add("inAppPurchase " + product.inAppProductId);
    }
    void OnInAppPurchasePayment(const Core::AppModule::Purchasing::SimpleProduct& product) override {
        log.Add("inAppPurchasePayment " + product.inAppProductId);
    }
    void OnHappeningActivated(const std::string& type, const std::string& id, const std::string& name) override {
        log.Add("happeningActivated " + type + " " + id + " " + name);
    }
    void OnHappeningDeactivated(const std::string& type, const std::string& id, const std::string& name) override {
        log.Add("happeningDeactivated " + type + " " + id + " " + name);
    }
    // "counters id=value/tier/goal ...", a field without a value as "-".
    void OnCounters(const std::map<std::string, Core::Managers::Analytics::StatCounterState>& counters) override {
        // For example, a counter with value 5, tier 1 and no goal reads "id=5/1/-".
        const auto shown = [](const auto& value) { return value ? std::to_string(*value) : std::string("-"); };
        std::string text = "counters";
        for (const auto& [id, c] : counters)
            text += " " + id + "=" + std::to_string(c.value) + "/" + shown(c.tier) + "/" + shown(c.goal);
        log.Add(text);
    }
    // A reference, so the log has to outlive this object.
    CallLog& log;
};

// The live events the test has started.
class FakeHappenings final : public Core::AppModule::Happenings::HappeningModule {
public:
    bool metaDownloaded() const override { return downloaded; }
    std::vector<MetaPtr> GetHappeningMetas() override { return metas; }
    // Returns the first match in the order the events were started. The time is ignored, so an
    // event past its end is still found.
    std::optional<Model::Happenings::ActiveHappening> GetFirstActiveEventMetaByType(Model::Happenings::HappeningType type,
                                                                                    int64_t) override {
        for (const auto& h : running) {
            if (h.meta->tpe == type) return h;
        }
        return std::nullopt;
    }
    // Here too the time plays no part: the predicate alone decides, and the order of starting is
    // kept.
    std::vector<Model::Happenings::ActiveHappening> GetActiveHappenings(
        int64_t, const std::function<bool(const Model::Happenings::HappeningMeta&)>& predicate) override {
        std::vector<Model::Happenings::ActiveHappening> found;
        for (const auto& h : running) {
            if (predicate(*h.meta)) found.push_back(h);
        }
        return found;
    }
    // Searches the running events, not metas, so a definition that was merely listed there gives
    // null.
    MetaPtr GetHappeningMeta(int32_t id) override {
        for (const auto& h : running)
            if (h.meta->id == id) return h.meta;
        return nullptr;
    }
    // Matches the definition by pointer, so a copy with the same id is not found. This is the
    // lookup that minds the time: the event needs a player state and must not be finished at that
    // moment.
    std::optional<Model::Happenings::ActiveHappening> GetActiveHappening(const MetaPtr& meta, int64_t now) override {
        for (const auto& h : running)
            if (h.meta == meta && h.state && !meta->IsFinished(*h.state, now)) return h;
        return std::nullopt;
    }
    // Never starts anything. A test that expects an event here has to call StartEvent beforehand.
    std::optional<Model::Happenings::ActiveHappening> GetOrActivateHappening(
        Model::Happenings::HappeningType type) override {
        return GetFirstActiveEventMetaByType(type, 0);
    }
    // Entries are handed out as copies, but their pointers are shared, so a change to the state
    // through one copy shows in the others.
    std::vector<Model::Happenings::ActiveHappening> running;
    // The definitions of the run, as loaded.
    bool downloaded = false;
    std::vector<MetaPtr> metas;
};

// Only notes that a routine was asked for and in what order; the routine itself does nothing.
class RecordingRoutines final : public Core::Commands::GameLevel::LevelWinRoutines {
public:
    explicit RecordingRoutines(CallLog& log) : log(log) {}
    void MaybeStartWardrobeOffer() override { log.Add("wardrobeOffer"); }
    void MaybeFirstStartAdvReel() override { log.Add("advReel"); }
    void ClearMarathonMainPopupShown() override { log.Add("marathonPopupFlag"); }
    CallLog& log;
};

class RecordingSync final : public Model::Players::PlayerProgressSync {
public:
    bool useZeroPlayer() const override { return zeroPlayer; }
    void SyncPlayerProgress(const Model::Players::PlayerDto&, bool forceSync, bool replaceProgress) override {
        // Checked on every upload: it has to be forced and must not replace the progress. A
        // mismatch fails the test but still counts as an upload.
        EXPECT_TRUE(forceSync);
        EXPECT_FALSE(replaceProgress);
        ++uploads;
    }
    bool zeroPlayer = false;
    int uploads = 0;
};

// A level's rewards: a win gives its coins (twice on a hard level), a loss half.
class FixedLevelResults final : public Core::Commands::GameLevel::LevelResults {
public:
    // The log is optional; without one the rewards are worked out but not recorded.
    FixedLevelResults(int32_t coins, bool hard, CallLog* log = nullptr) : coins(coins), hard(hard), log(log) {}
    bool baseRewardsEvaluated() const override { return baseDone; }
    bool videoAdsRewardEvaluated() const override { return videoDone; }
    int32_t EvaluateBaseRewards(bool win) override {
        baseDone = true;
        // With 50 coins a win gives 50, a hard win 100 and a loss 25. Halving is integer division,
        // so 15 coins lost give 7.
        base = win ? coins * (hard ? 2 : 1) : coins / 2;
        if (log) log->Add("baseRewards " + std::to_string(base));
        return base;
    }
    int32_t EvaluateVideoAdsReward() override {
        videoDone = true;
        // Repeats the base reward, so it is 0 if EvaluateBaseRewards has not been called before.
        return base;
    }
    int32_t coins;
    bool hard;
    CallLog* log;
    bool baseDone = false, videoDone = false;
    int32_t base = 0;
};

class CommandsTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The reader comes before Init, which takes the tables from it. HOTEL_CONTENT_DIR has to
        // be defined by the build.
        Model::GameData::TableSource::SetReader(
            Model::GameData::TableSource::FromDirectory(std::string(HOTEL_CONTENT_DIR) + "/secure"));
        Model::GameData::DesignTables::Init();
        Platform::DataFolder::SetPath(dataFolder.Path().string());
        // Reads the member now at each call, so a test moves the time by changing it. The lambda
        // points to this fixture, hence the reset in TearDown.
        Platform::Clock::SetUtcNow([this] { return now * 1000; });
        // Follows the clock, so that server time starts from the fixed time and not from the
        // machine's.
        Core::Utils::ServerTime::RunOnStart();
        app.stats = stats;
        app.happeningModule = happenings;
        app.levelWinRoutines = routines;
        app.achievementModule =
            std::make_shared<Core::AppModule::AchievementModule::AchievementsModule>(appProxy);
        UsePlayer(std::make_shared<Model::Players::Player>("u1"));
        app.commands = std::make_shared<Core::Commands::CommandsModule>(appProxy);
        // Both sinks write to the same log as the stats recorder, so attribution events appear in
        // line with the other calls.
        Core::Managers::Analytics::AppsFlyerAdapter::SetSink(
            [this](const std::string& name, const std::map<std::string, std::string>& values) {
                std::string text = "appsFlyer " + name;
                for (const auto& [k, v] : values) text += " " + k + "=" + v;
                calls.Add(text);
            });
        Core::Managers::Analytics::FirebaseAdapter::SetSink([this](const std::string& e) { calls.Add("firebase " + e); });
    }
    void TearDown() override {
        Core::Managers::Analytics::AppsFlyerAdapter::SetSink(nullptr);
        Core::Managers::Analytics::FirebaseAdapter::SetSink(nullptr);
        // These rules are static and would otherwise stay in force for the tests that follow.
        Model::Players::SubStates::PlayerHappeningSeasonPassState::tokensRewardRule = nullptr;
        Model::Players::SubStates::PlayerHappeningSeasonPassState::levelWinTokensRule = nullptr;
        Core::Utils::ServerTime::RunOnStart();
        Platform::Clock::Reset();
        Platform::DataFolder::ResetPath();
        Model::GameData::DesignTables::Reset();
        Model::GameData::TableSource::ResetReader();
    }

    void UsePlayer(std::shared_ptr<Model::Players::Player> p) {
        p->SetProgressSync(sync);
        app.playerProxy->SetPlayer(p);
        player = p.get();
    }

    bool Run(Core::Commands::Command& command) { return app.commands->CheckAndExecute(command); }
    // Lets a test pass a temporary command. Inside, the named parameter is an lvalue, so both
    // overloads make the same call and return its result.
    bool Run(Core::Commands::Command&& command) { return app.commands->CheckAndExecute(command); }

    std::vector<std::string> Journal() const {
        std::vector<std::string> lines;
        for (const auto& entry : log.Entries()) {
            // Keeps untagged entries that begin with the command mark, in the order they were
            // logged; a search from position 0 that returns 0 is a prefix test.
            if (entry.tag.empty() && entry.message.rfind("| Command: ", 0) == 0) lines.push_back(entry.message);
        }
        return lines;
    }
    bool FileExists() const {
        // Saves go through a write queue. Without this wait the answer would depend on how far the
        // queue had got.
        Platform::Files::WriteQueue::Shared().WaitFor(Core::Constants::playerPath());
        return std::filesystem::exists(Core::Constants::playerPath());
    }
    Model::Players::PlayerDto FileDto() const { return Model::Players::PlayerFile::Read(Core::Constants::playerPath()); }
    std::string FileBytes() const {
        Platform::Files::WriteQueue::Shared().WaitFor(Core::Constants::playerPath());
        // Binary mode leaves line ends as they are on disk. A file that can't be opened gives an
        // empty string.
        std::ifstream in(Core::Constants::playerPath(), std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    int32_t Count(PlayerItemId itemId) { return player->items.GetAmount(itemId); }
    void SetCount(PlayerItemId itemId, int32_t count) { player->items.SetAmount(itemId, count); }

    // A running live event of that kind with a player record.
    Model::Happenings::ActiveHappening StartEvent(Model::Happenings::HappeningType type, int32_t id) {
        auto meta = std::make_shared<Model::Happenings::HappeningMeta>();
        meta->id = id;
        meta->tpe = type;
        auto state = std::make_shared<Model::Players::SubStates::PlayerHappening>(id, Core::Utils::DateTimeOffset{T0 * 1000, 0});
        player->happenings.Add(state);
        // The player's record and the running event share one state object, so a command that
        // changes the record is seen through the event, and the other way round.
        happenings->running.push_back({meta, state});
        return happenings->running.back();
    }
    static Model::Happenings::HappeningMeta& MetaOf(const Model::Happenings::ActiveHappening& h) {
        // Casting const away is allowed by the language here because StartEvent created the object
        // as non-const.
        return const_cast<Model::Happenings::HappeningMeta&>(*h.meta);
    }

    // In seconds; the clock set up above multiplies it by 1000.
    int64_t now = T0;
    TestSupport::TempFolder dataFolder;
    Platform::LogCapture log;
    // Must stay above the recorders: members are initialised in the order they are declared, and
    // stats and routines take a reference to it.
    CallLog calls;
    Core::App app;
    // Keeps a plain pointer to app, which is therefore declared before it and destroyed after it.
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(&app);
    std::shared_ptr<RecordingStats> stats = std::make_shared<RecordingStats>(calls);
    std::shared_ptr<FakeHappenings> happenings = std::make_shared<FakeHappenings>();
    std::shared_ptr<RecordingRoutines> routines = std::make_shared<RecordingRoutines>(calls);
    std::shared_ptr<RecordingSync> sync = std::make_shared<RecordingSync>();
    // Not an owner: UsePlayer takes it from the shared pointer that it gives to the app's proxy.
    Model::Players::Player* player = nullptr;
};

}  // namespace ProgressTest
