// The game's analytics events: their envelope, their data blocks and the cases
// where a key is left out, null or adjusted.

#include <gmock/gmock.h>

#include <algorithm>
#include <functional>

#include "AnalyticsFixture.h"
#include "common/PlayerProxy.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "foundation/core/files/FileUtils.h"
#include "platform/Log.h"
#include "platform/device/Device.h"
#include "services/analytics/GameStatsModule.h"
#include "services/purchasing/SimpleProduct.h"

namespace AnalyticsTests {
namespace {

using Core::Commands::Main::RewardType;
using Core::Managers::Analytics::ButtonId;
using Core::Managers::Analytics::ClickContext;
using Core::Managers::Analytics::GameStatsModule;
using Core::Managers::Analytics::StatCounterState;
using Core::Managers::Analytics::StatsFacts;
using Model::Players::PlayerItemId;
using Model::Rewards::Reward;

// Raises events on a GameStatsModule and checks the JSON that ends up in its queue. SetUp builds
// the app, the facts and the module without a sender. A test loads a player if the event needs
// one, raises the event and reads it back through Events, Last or LastData, which join the batch
// files on disk with the batch still open. The clock value now and the stat folder come from the
// base fixture, so its SetUp runs first and its TearDown last.
class StatsEventsTest : public AnalyticsTest {
protected:
    void SetUp() override {
        AnalyticsTest::SetUp();
        // The static local runs the lambda once for the whole process, in the first test's SetUp;
        // later tests share the loaded tables. The reader is set before Init so that the tables
        // have a source.
        static const bool tables = [] {
            using Model::GameData::TableSource;
            TableSource::SetReader(TableSource::FromDirectory(std::string(HOTEL_CONTENT_DIR) + "/secure"));
            Model::GameData::DesignTables::Init();
            return true;
        }();
        (void)tables;
        ::Platform::DeviceFacts device;
        // The word "secret" is part of this id and of the player, order, receipt and advertising
        // ids below, so that the log test finds a leak of those it uses with one substring.
        device.uniqueIdentifier = "device-secret-7";
        device.model = "Desk";
        ::Platform::Device::SetFacts(device);
        app = std::make_shared<Core::App>();
        StatsFacts facts;
        facts.isAdmin = [] { return false; };
        // Captures the fixture and reads the field when called, so a test can change cohort after
        // the module is built. The envelope test does so between two events.
        facts.abCohort = [this] { return cohort; };
        Core::Managers::Analytics::StatisticsModule::Options options;
        // With no sender started, the batches stay where Events can read them.
        options.startSender = false;
        stats = std::make_unique<GameStatsModule>(app, facts, options);
    }
    void TearDown() override {
        // The module goes first, while the device facts and the base fixture it was built on are
        // still in place.
        stats.reset();
        ::Platform::Device::ResetFacts();
        AnalyticsTest::TearDown();
    }

    // The local shared pointer ends with this call, so the returned reference is good only as long
    // as the proxy holds the player. Before this call events carry "none" as their playerId.
    Model::Players::Player& LoadPlayer() {
        auto player = std::make_shared<Model::Players::Player>("player-secret-9");
        app->playerProxy->SetPlayer(player);
        return *player;
    }

    // Every event queued so far, in order, from the batch files and the open batch.
    std::vector<nlohmann::json> Events() {
        std::vector<nlohmann::json> events;
        for (int64_t id = 1; id <= stats->queue().lastBatchId(); ++id) {
            const std::string path = StatFolder() + std::to_string(id);
            // An id without a file is skipped, so gaps in the numbering don't stop the reading.
            if (!Core::Utils::FileUtils::Exists(path)) continue;
            const auto batch = nlohmann::json::parse(Core::Utils::FileUtils::ReadAllText(path));
            for (const auto& event : batch["events"]) events.push_back(event);
        }
        // The open batch comes after the files, which keeps the list oldest first; Last depends on
        // that. A file is one JSON document with an "events" array, while the open batch keeps
        // each event as its own JSON text, hence the separate parse.
        if (const auto& open = stats->queue().currentBatch())
            for (const auto& text : open->events) events.push_back(nlohmann::json::parse(text));
        return events;
    }
    // Needs at least one queued event, since back() on an empty vector is undefined. The result is
    // a copy, so a value taken from it stays the same when more events follow.
    nlohmann::json Last() { return Events().back(); }
    // The copy isn't const, so [] with a missing key gives null instead of failing. Tests that
    // must tell a null value from a left-out key therefore ask contains() first.
    nlohmann::json LastData() { return Last()["eventData"]; }

    std::shared_ptr<Core::App> app;
    std::unique_ptr<GameStatsModule> stats;
    std::optional<int32_t> cohort;
};

TEST_F(StatsEventsTest, TheEnvelopeIsStampedFromTheDeviceThePlayerAndTheLaunch) {
    // Milliseconds since 1970 in UTC: 1,767,000,000 s is 09:20:00 on 29 December 2025, the next
    // 123 s make it 09:22:03, and the last three digits are the .456 in clientDT.
    now = 1'767'000'123'456;
    stats->OnLaunch();
    auto events = Events();
    // One OnLaunch call queues two events. They share the launchId, which ties a run together, but
    // each has its own uuid.
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0]["eventType"], "launch");
    EXPECT_EQ(events[0]["playerId"], "none");
    EXPECT_EQ(events[0]["deviceId"], "device-secret-7");
    EXPECT_EQ(events[0]["clientDT"], "2025-12-29T09:22:03.456");
    EXPECT_EQ(events[0]["appId"], "hotel");
    // Compares the whole object, so it also proves that abTestId and abCohortId are left out while
    // there is no player and no cohort.
    EXPECT_EQ(events[0]["extraParams"], (nlohmann::json{{"admin", false}, {"isDev", true}}));
    EXPECT_EQ(events[1]["eventType"], "sysInfo");
    EXPECT_EQ(events[1]["launchId"], events[0]["launchId"]);
    EXPECT_NE(events[1]["uuid"], events[0]["uuid"]);
    // The hyphenated text form of a UUID: 32 hex digits and 4 hyphens.
    EXPECT_EQ(events[1]["uuid"].get<std::string>().size(), 36u);
    // Two events gave two batch ids, so neither waited for the other in a common batch.
    EXPECT_EQ(stats->queue().lastBatchId(), 2) << "both are sent at once";

    LoadPlayer();
    cohort = 3;
    stats->OnRateUsShow();
    EXPECT_EQ(Last()["playerId"], "player-secret-9");
    EXPECT_EQ(Last()["extraParams"]["abTestId"], 11);
    EXPECT_EQ(Last()["extraParams"]["abCohortId"], 3);
    EXPECT_TRUE(stats->queue().currentBatch()) << "batched";
}

TEST_F(StatsEventsTest, NoLogLineNamesTheDeviceThePlayerOrAReceipt) {
    ::Platform::LogCapture log;
    // The capture is already open here, so the lines written while loading the player and
    // launching are searched too.
    LoadPlayer();
    stats->OnLaunch();
    Core::AppModule::Purchasing::SimpleProduct product;
    product.inAppProductId = "gems1";
    product.orderId = "order-secret-1";
    product.receiptId = "receipt-secret-2";
    stats->OnInAppPurchasePayment(product);
    // Proves that the payment was logged at all; without this the loop below would also pass on an
    // empty log.
    EXPECT_TRUE(log.Contains("Event [inAppPurchasePayment] fired"));
    for (const auto& line : log.Lines()) {
        EXPECT_THAT(line, ::testing::Not(::testing::HasSubstr("secret"))) << line;
    }
    // The ids are kept out of the log but not out of the event: order id first, then "|", then the
    // receipt id.
    EXPECT_EQ(LastData()["platformReceiptId"], "order-secret-1|receipt-secret-2");
}

TEST_F(StatsEventsTest, ARewardForAWinReportsTheLevelWonAndItsSession) {
    auto& player = LoadPlayer();
    // The player's hotel stands at level 8 while the report below says 7, as after a win that has
    // already moved the player up. The two numbers show which source a reward event used.
    player.progress.hotels.CreateNewHotel(2).level = 8;
    player.progress.hotels.currentHotelId = 2;
    Core::Managers::Analytics::LevelReport level;
    level.attempt = 1;
    level.hotelId = 2;
    level.hotelLevel = 7;
    level.goalType = "coins";
    stats->OnLevelStart(level);
    const auto session = LastData()["levelSessionId"];
    // Makes sure that a real session was read. If the key were missing, both sides of the later
    // comparison would be null and it would pass for nothing.
    ASSERT_TRUE(session.is_number_integer());
    stats->OnLevelWin(level);
    stats->OnReward({Reward(PlayerItemId::coin1, 120)}, RewardType::levelWinReward, std::nullopt, std::nullopt);
    EXPECT_EQ(LastData()["hotelLevel"], 7);
    EXPECT_EQ(LastData()["levelSessionId"], session);
    // A reward that isn't for a win takes the level from the player, 8 instead of 7, and leaves
    // the session key out although a level was played before.
    stats->OnReward({Reward(PlayerItemId::gem, 5)}, RewardType::dailyGiftReward, 2, std::string("day3"));
    EXPECT_EQ(LastData()["hotelLevel"], 8);
    EXPECT_FALSE(LastData().contains("levelSessionId"));
    EXPECT_EQ(LastData()["rewardTier"], 2);
}

TEST_F(StatsEventsTest, SkinsAreListedAndADuplicateItemKeepsItsFirstCount) {
    LoadPlayer();
    ::Platform::LogCapture log;
    // Both skins go into one list under "skin", in the order given. The second coin1 entry is
    // dropped with a log line: the count stays 10, and is neither replaced by 99 nor summed to
    // 109.
    stats->OnReward({Reward::Skin("zev/suits/red"), Reward(PlayerItemId::coin1, 10), Reward::Skin("zev/suits/blue"),
                     Reward(PlayerItemId::coin1, 99)},
                    RewardType::serverReward, std::nullopt, std::nullopt);
    EXPECT_EQ(LastData()["items"], (nlohmann::json{{"skin", {"zev/suits/red", "zev/suits/blue"}}, {"coin1", 10}}));
    EXPECT_TRUE(log.Contains("Duplicate key coin1 in PrepareRewards"));
}

TEST_F(StatsEventsTest, FocusEventsAndTheAdvertisingAttributes) {
    auto& player = LoadPlayer();
    stats->OnAppFocus(false, false);
    EXPECT_EQ(Last()["eventType"], "focusLost");
    // Without a level the key is present with a null value. contains() has to be asked first,
    // because [] would give null for a missing key as well.
    ASSERT_TRUE(LastData().contains("lvlSessionId"));
    EXPECT_TRUE(LastData()["lvlSessionId"].is_null());
    EXPECT_TRUE(LastData()["inventory"].is_object());

    stats->OnAppPause(true, false);
    EXPECT_EQ(Last()["eventType"], "focusObtained") << "tracking off and no id: no advertisingAttrs";
    player.tracking.advertisingId = "ad-secret-3";
    player.tracking.trackingEnabled = true;
    // Called after the player's tracking fields are changed and before the next pause event. The
    // same OnAppPause call that ended with focusObtained above now ends with advertisingAttrs.
    stats->UpdateAdvertisingParams();
    stats->OnAppPause(true, false);
    EXPECT_EQ(Last()["eventType"], "advertisingAttrs");
    EXPECT_EQ(LastData(), (nlohmann::json{{"advertisingId", "ad-secret-3"}, {"advertisingEnabled", true}}));
}

TEST_F(StatsEventsTest, TheBankEntranceNamesThePlaceAndCarriesTheLevelSessionAndTheInventory) {
    auto& player = LoadPlayer();
    player.items.SetAmount(PlayerItemId::gem, 35);
    // Taken before the call, so the check is on the growth by one and not on an absolute batch id.
    const int64_t batches = stats->queue().lastBatchId();
    stats->OnBankEntrance("HotelViewScreen");
    EXPECT_EQ(stats->queue().lastBatchId(), batches + 1) << "sent at once";
    EXPECT_EQ(Last()["eventType"], "bankEntrance");
    EXPECT_EQ(LastData()["uiContext"], "HotelViewScreen");
    EXPECT_TRUE(LastData()["lvlSessionId"].is_null()) << "no level played yet";
    EXPECT_EQ(LastData()["inventory"]["gem"], 35);

    // Opened from a level's popup: the session of the level that runs.
    Core::Managers::Analytics::LevelReport level;
    level.hotelId = 1;
    level.hotelLevel = 4;
    stats->OnLevelStart(level);
    // The same session value has two key names: levelSessionId in the level's own event and
    // lvlSessionId in the bank entrance.
    const auto session = LastData()["levelSessionId"];
    stats->OnBankEntrance("NoLivesPopup");
    EXPECT_EQ(LastData()["uiContext"], "NoLivesPopup");
    EXPECT_EQ(LastData()["lvlSessionId"], session);
}

TEST_F(StatsEventsTest, ClicksAndCountersWriteOnlyWhatIsSet) {
    LoadPlayer();
    stats->OnClick(ButtonId::seasonPassOfferBuy);
    EXPECT_FALSE(LastData().contains("clickContext"));
    EXPECT_EQ(LastData()["buttonId"], "seasonPassOfferBuy");
    ClickContext tier;
    // Zero is a set value and has to be written; what leaves a key out is an unset field, not a
    // falsy one.
    tier.tier = 0;
    stats->OnClick(ButtonId::goldKittyBuy, tier);
    EXPECT_EQ(LastData()["clickContext"], (nlohmann::json{{"tier", 0}}));
    ClickContext pass;
    // The two parts are joined with an underscore, "halloween" and "sp-12" giving
    // "halloween_sp-12". The last argument becomes the event's count.
    stats->OnClick(ButtonId::seasonPassUserOpen, pass.SetSeasonPassId("halloween", "sp-12"), 2);
    EXPECT_EQ(LastData()["clickContext"]["seasonPassId"], "halloween_sp-12");
    EXPECT_EQ(LastData()["count"], 2);

    ::Platform::LogCapture log;
    stats->OnCounters({});
    EXPECT_TRUE(log.Contains("Counters was empty in OnCounters"));
    StatCounterState counter;
    counter.value = 4;
    counter.tier = 1;
    stats->OnCounter("bang", counter);
    EXPECT_EQ(LastData()["counters"], (nlohmann::json{{"bang", {{"value", 4}, {"tier", 1}}}}));
    // Three clicks and one counter make four, so the empty OnCounters call queued nothing.
    EXPECT_EQ(Events().size(), 4u);
}

// The advert, live-event and lesson events: their names, keys and that each is sent at once.
TEST_F(StatsEventsTest, AdvertLiveEventAndLessonEvents) {
    LoadPlayer();
    // raise is a closure so that the loop can note the batch id just before the event. keys lists
    // what must be present; further keys don't fail the case.
    struct Case {
        std::function<void()> raise;
        const char* name;
        std::vector<const char*> keys;
    };
    // The order matters: the checks after the loop pick events by position. OnAdShown reports
    // "adStart" just as OnAdStart does, with different keys.
    const std::vector<Case> cases{
        {[&] { stats->OnAdStart("winScreen", "max"); }, "adStart", {"hotelId", "hotelLevel", "placement", "provider"}},
        {[&] { stats->OnAdError("winScreen", "max", "no fill", "204"); }, "adError", {"placement", "error", "errorCode"}},
        {[&] { stats->OnAdShown("unit", "net", "levelWin"); }, "adStart", {"adUnitId", "mediaSource", "placementType"}},
        {[&] { stats->OnAdLoaded("unit", "net"); }, "adLoaded", {"adUnitId", "mediaSource"}},
        {[&] { stats->OnAdDisplayError("unit", "net", "generic"); }, "adErrorOnShow", {"placementType"}},
        {[&] { stats->OnHappeningActivated("seasonPass", "sp-3", "Halloween"); }, "happeningActivated",
         {"inventory", "happeningType", "happeningId", "happeningName"}},
        {[&] { stats->OnTutorialStep("show", 4, "tap-desk", 2, std::nullopt); }, "tutorialStep",
         {"action", "tutorialId", "stepId", "hotelId", "hotelLevel"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const int64_t batches = stats->queue().lastBatchId();
        c.raise();
        EXPECT_EQ(Last()["eventType"], c.name);
        for (const char* key : c.keys) EXPECT_TRUE(LastData().contains(key)) << key;
        EXPECT_EQ(stats->queue().lastBatchId(), batches + 1) << "sent at once";
    }
    // The last case is the tutorial step, whose final argument was nullopt: the key is left out,
    // not written as null.
    EXPECT_FALSE(LastData().contains("levelVer"));
    // Index 3 counts from zero and is the OnAdLoaded event, the one advert case raised without a
    // placement.
    EXPECT_FALSE(Events()[3]["eventData"].contains("placementType"));
}

TEST_F(StatsEventsTest, AchievementCountersCarryTheStageGoalAndTimeWindow) {
    auto& player = LoadPlayer();
    using Model::AchievementsModel::AchievementId;
    // A time-limited achievement, and one completed past its last stage.
    const auto& all = player.achievements.GetAllPlayerAchievement();
    // Chosen by its time limit and not by a fixed id, so the test follows the design tables. The
    // assert below guards the use of the iterator, which must not be end().
    const auto limited = std::find_if(all.begin(), all.end(), [](const auto& a) {
        return a.achievementMeta->Get(a.achievementMeta->FirstStage()).timeLimitHours > 0;
    });
    ASSERT_NE(limited, all.end());
    auto* timed = player.achievements.GetPlayerAchievement(limited->id);
    timed->progress = 3;
    timed->resetTimeEnd = 1'767'000'000;
    const int64_t hours = timed->safeAchievementStage().timeLimitHours;
    auto* done = player.achievements.GetPlayerAchievement(AchievementId::cleanWork);
    // One stage beyond the last, so there is no further goal to report and the goal key has to be
    // missing.
    done->stage = done->achievementMeta->LastStage() + 1;

    stats->OnAchievementsCounter({limited->id, AchievementId::cleanWork});
    const auto counters = LastData()["counters"];
    const auto& t = counters[Core::Utils::EnumToString(limited->id)];
    EXPECT_EQ(t["value"], 3);
    EXPECT_EQ(t["goal"], timed->nextGoal());
    // Hours turned into milliseconds: a limit of 24 hours would give 86,400,000.
    EXPECT_EQ(t["timeWindow"], hours * 3'600'000);
    // resetTimeEnd is in seconds, the event in milliseconds. The start is the end minus the
    // window: with 24 hours, 1,767,000,000,000 - 86,400,000 = 1,766,913,600,000.
    EXPECT_EQ(t["startTime"], 1'767'000'000'000 - hours * 3'600'000);
    EXPECT_FALSE(counters["cleanWork"].contains("goal")) << "past the last stage";
    EXPECT_FALSE(counters["cleanWork"].contains("startTime"));
}

TEST_F(StatsEventsTest, ThePriceTextFallsBackToTheInvariantDecimalPrice) {
    // German number formatting writes 4,99 with a comma; the event's text must keep the point
    // whatever the process locale is.
    std::setlocale(LC_NUMERIC, "de_DE.UTF-8");
    Core::AppModule::Purchasing::SimpleProduct product;
    product.inAppProductId = "gems2";
    product.localizedPrice = 4.99;
    // A lone space counts as no price text, so rawPrice is made from localizedPrice.
    product.priceRaw = " ";
    product.isoCurrencyCode = "EUR";
    stats->OnInAppPurchase(product, {Reward(PlayerItemId::gem, 500)});
    // The locale belongs to the whole process, so it is put back before the checks and the tests
    // that follow.
    std::setlocale(LC_NUMERIC, "C");
    EXPECT_EQ(LastData()["rawPrice"], "4.99");
    EXPECT_EQ(LastData()["price"], 4.99);
    EXPECT_EQ(LastData()["items"], (nlohmann::json{{"gem", 500}}));
    EXPECT_FALSE(LastData().contains("offerSegment"));
}

}  // namespace
}  // namespace AnalyticsTests
