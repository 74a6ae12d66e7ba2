// The advert service: when an advert may be offered, what a show does around the
// provider (the cover, the music, one result whatever the provider reports), the
// interstitial after a win, and the preloader's clock.

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "common/App.h"
#include "common/AppProxy.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "foundation/core/ServerTime.h"
#include "platform/Log.h"
#include "platform/async/Task.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Clock.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "services/ads/AdsProvider.h"
#include "services/ads/AdsService.h"

namespace {

using namespace Core::AppModule;
using AdsProviders::AdResult;

// Milliseconds, and a whole number of seconds, so dividing by 1000 loses nothing.
constexpr int64_t nowMillis = 1'800'000'000'000;

// A provider whose shows wait for the test to answer.
class ScriptedProvider final : public AdsProviders::AdsProvider {
public:
    bool enabled = true, rewardedReady = true, interstitialReady = true;
    bool startShows = true;      // false: answer false, as the contract says
    bool reportOnRefusal = true; // false: break the contract by staying silent
    bool throwOnPreload = false;
    int inits = 0, preloads = 0;
    std::vector<AdResult> pending;

    bool IsRewardedVideoPreloaded() const override { return rewardedReady; }
    bool IsInterstitialVideoPreloaded() const override { return interstitialReady; }
    bool IsEnabled() const override { return enabled; }
    void Init() override { ++inits; }
    void SetUserId(const std::string&) override {}
    void PreLoadRewardedAd() override {
        // Counted before the throw, so a failed attempt still shows in `preloads`. The test of the
        // preloader's clock depends on that.
        ++preloads;
        if (throwOnPreload) throw std::runtime_error("network down");
    }
    bool ShowRewardedVideo(AdRewardType, AdResult onResult) override { return Show(std::move(onResult)); }
    bool ShowInterstitialVideo(AdInterstitialType, AdResult onResult) override { return Show(std::move(onResult)); }
    std::vector<std::string> AdmGetUnitsStatus() const override { return {}; }
    void AdmRemovePreloaded() override {}
    void AdmShowMediationDebugger() override {}
    std::string Name() const override { return "ScriptedProvider"; }

    // Answers the oldest show and leaves it in `pending`, so a second call reports the same show
    // again. At least one show must be waiting, and a test that starts several clears the list in
    // between. The handler is copied first, so it stays valid even if the list changes while it
    // runs.
    void Answer(bool result) {
        auto handler = pending.front();
        handler(result);
    }

private:
    // An accepted show keeps its handler until Answer. A refused one calls the handler with false
    // before returning false, unless the test asked for silence.
    bool Show(AdResult onResult) {
        if (!startShows) {
            if (reportOnRefusal) onResult(false);
            return false;
        }
        pending.push_back(std::move(onResult));
        return true;
    }
};

// Keeps the present state in its flags and the order of the changes in `calls`, as some tests
// check what holds at a moment and others what came first.
class RecordingHost final : public AdsServiceHost {
public:
    bool music = true, hideAds = false, cover = false;
    std::vector<std::string> calls;

    void ShowCover() override { cover = true, calls.push_back("cover on"); }
    void HideCover() override { cover = false, calls.push_back("cover off"); }
    bool IsMusicEnabled() const override { return music; }
    void EnableMusic(bool enabled) override {
        music = enabled;
        calls.push_back(enabled ? "music on" : "music off");
    }
    bool HideAdsButtons() const override { return hideAds; }
};

class AdsServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        Platform::FrameLoop::Reset();
        // A static initialiser runs once per process, so the tables are loaded for the first test
        // and shared by the later ones. TearDown therefore leaves them in place.
        static const bool tables = [] {
            using Model::GameData::TableSource;
            TableSource::SetReader(TableSource::FromDirectory(std::string(HOTEL_CONTENT_DIR) + "/secure"));
            Model::GameData::DesignTables::Init();
            return true;
        }();
        (void)tables;
        // Captures nothing, so this clock may stay installed after the test is over.
        Platform::Clock::SetUtcNow([] { return nowMillis; });
        Core::Utils::ServerTime::SetTime(nowMillis);
        player = std::make_shared<Model::Players::Player>("p");
        app->playerProxy->SetPlayer(player);
        proxy->SetApp(app.get());
        // Made last: the constructor already initialises the provider, and the service needs the
        // player, the proxy and the host in place.
        service = std::make_unique<AdsService>(provider, proxy, host);
    }
    void TearDown() override {
        // The service goes before the loop is reset, while the provider and the host it was given
        // still exist.
        service.reset();
        Platform::FrameLoop::Reset();
    }
    // Starts from 2 because a new player already has hotel 1. The highest hotel is set outright,
    // so a later call may lower it: going from hotel 3 to hotel 2 counts as hotel 2 although the
    // third still exists.
    void PlaceAt(int32_t hotelId, int32_t level) {
        auto& hotels = player->progress.hotels;
        for (int32_t id = 2; id <= hotelId; ++id) hotels.CreateNewHotelIfNotExist(id);
        hotels.maxHotelId = hotelId;
        hotels.Get(hotelId).level = level;
    }
    int64_t now() const { return nowMillis / 1000; }

    std::shared_ptr<Core::App> app = std::make_shared<Core::App>();
    std::shared_ptr<Core::AppLifetime::AppProxyImpl> proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>();
    std::shared_ptr<Model::Players::Player> player;
    std::shared_ptr<ScriptedProvider> provider = std::make_shared<ScriptedProvider>();
    std::shared_ptr<RecordingHost> host = std::make_shared<RecordingHost>();
    std::unique_ptr<AdsService> service;
    // Steps of 0.1 s: ten frames make one second.
    Platform::HeadlessPump pump{0.1f};
};

TEST_F(AdsServiceTest, OffersFollowProgressPreloadCountersPayerAndTheTutorial) {
    // The last three columns are the expected answers. `noLives` also stands for the upgrade
    // speed-up, which follows the same conditions in these rows.
    struct Row {
        const char* name;
        int32_t hotel, level;
        bool ready, hideAds, payer, doubleRewardUsed;
        bool doubleReward, noLives, cinema;
    };
    const Row rows[] = {
        {"before level 15 of hotel 1", 1, 14, true, false, false, false, false, false, false},
        {"from level 15 of hotel 1", 1, 15, true, false, false, false, true, true, true},
        {"in a later hotel", 4, 2, true, false, false, false, true, true, true},
        {"nothing preloaded", 1, 15, false, false, false, false, false, false, false},
        {"the tutorial hides the buttons", 1, 15, true, true, false, false, false, false, false},
        {"a payer keeps the rewards but not the cinema", 1, 15, true, false, true, false, true, true, false},
        {"the double reward's watch used up", 1, 15, true, false, false, true, false, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // A new player for each row, so that a used watch, the payer mark or an opened hotel does
        // not leak into the next.
        player = std::make_shared<Model::Players::Player>("p");
        app->playerProxy->SetPlayer(player);
        PlaceAt(row.hotel, row.level);
        provider->rewardedReady = row.ready;
        host->hideAds = row.hideAds;
        player->tracking.isPayer = row.payer;
        // Uses up the watch at the same second the service sees, so it still counts as used when
        // the offer is asked for. The other offers do not depend on it.
        if (row.doubleRewardUsed) player->advWatch.doubleReward.UseAdvWatch(now());
        EXPECT_EQ(service->IsAdsForDoubleRewardAvailable(), row.doubleReward);
        EXPECT_EQ(service->IsAdsForNoLivesPopupAvailable(), row.noLives);
        EXPECT_EQ(service->IsAdsForUpgradeSpeedUpAvailable(), row.noLives);
        EXPECT_EQ(service->IsCinemaBtnVisible(), row.cinema);
    }
    // Hidden buttons still leave the preloading on.
    EXPECT_TRUE(service->IsAdsSupported());
}

TEST_F(AdsServiceTest, WithoutAPlayerOrAProviderNothingIsOffered) {
    // The provider is ready at this point, so the missing player alone turns the offers down.
    app->playerProxy->SetPlayer(nullptr);
    EXPECT_FALSE(service->IsAdsForDoubleRewardAvailable());
    EXPECT_FALSE(service->IsCinemaBtnVisible());

    // The fixture's service is dropped first, so the one without a provider is the only one using
    // the host.
    service.reset();
    AdsService none(nullptr, proxy, host);
    std::vector<bool> results;
    EXPECT_FALSE(none.IsAdsSupported());
    // The return value says that no show started, and the callback still runs once with false
    // before the call returns. A caller waiting for the result is not left hanging.
    EXPECT_FALSE(none.ShowRewardedVideo(AdRewardType::winScreenReward, [&](bool r) { results.push_back(r); }));
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(host->calls.empty());
}

TEST_F(AdsServiceTest, AShowCoversTheGameMutesTheMusicAndRestoresItBeforeTheResult) {
    for (bool musicBefore : {true, false}) {
        SCOPED_TRACE(musicBefore ? "music on" : "music off");
        host->music = musicBefore;
        host->calls.clear();
        // Answer takes the oldest entry, so the show of the previous round has to be removed.
        provider->pending.clear();
        std::vector<std::string> seen;
        // Notes the host's state at the moment of the result: the music is already back as it was,
        // the cover still up. Music that was off before the show must stay off, hence "silent" in
        // the second round.
        ASSERT_TRUE(service->ShowRewardedVideo(AdRewardType::winScreenReward, [&](bool result) {
            seen.push_back(std::string(result ? "reward" : "none") + (host->music ? " with music" : " silent") +
                           (host->cover ? " under the cover" : ""));
        }));
        EXPECT_TRUE(host->cover);
        EXPECT_FALSE(host->music);
        provider->Answer(true);
        EXPECT_EQ(seen, std::vector<std::string>{std::string("reward") +
                                                 (musicBefore ? " with music" : " silent") + " under the cover"});
        EXPECT_FALSE(host->cover);
        // The cover goes last, after the callback has run.
        EXPECT_EQ(host->calls.back(), "cover off");
    }
}

TEST_F(AdsServiceTest, AResultComesOnceWhateverTheProviderReports) {
    Platform::LogCapture log;
    std::vector<bool> results;
    auto record = [&](bool r) { results.push_back(r); };

    ASSERT_TRUE(service->ShowRewardedVideo(AdRewardType::noLivesReward, record));
    // The first report wins: the later true does not turn a lost reward into a given one, it is
    // dropped and logged.
    provider->Answer(false);
    provider->Answer(true);  // a second report of the same show
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_TRUE(log.Contains("a second result of one advert was dropped"));

    // Refused at once: reported by the provider, or by the service when it stays silent.
    for (bool reports : {true, false}) {
        results.clear();
        host->calls.clear();
        provider->startShows = false;
        provider->reportOnRefusal = reports;
        // Both rounds must look the same to the caller. When the provider stays silent, the
        // service supplies the missing false itself; when it does report, the refusal must not
        // lead to a second result.
        EXPECT_FALSE(service->ShowInterstitialVideo(AdInterstitialType::levelWin, record));
        EXPECT_EQ(results, std::vector<bool>{false});
        EXPECT_FALSE(host->cover);
        // No "music off" here: the music is muted after the provider has accepted a show, but the
        // clean-up still switches it on before lifting the cover.
        EXPECT_EQ(host->calls, (std::vector<std::string>{"cover on", "music on", "cover off"}));
    }
}

TEST_F(AdsServiceTest, ACallbackThatThrowsIsLoggedAndTheCoverStillGoes) {
    Platform::LogCapture log;
    // An exception from the caller's callback must not skip the clean-up: it is caught and logged,
    // and the cover is lifted all the same.
    ASSERT_TRUE(service->ShowRewardedVideo(AdRewardType::generic, [](bool) { throw std::runtime_error("boom"); }));
    provider->Answer(true);
    EXPECT_TRUE(log.Contains("Result callback error: ") && log.Contains("boom"));
    EXPECT_FALSE(host->cover);
    EXPECT_TRUE(host->music);
}

TEST_F(AdsServiceTest, TheInterstitialShowsOnlyAfterAWinFromHotel3ForAPlayerWhoNeverPaid) {
    struct Row {
        const char* name;
        int32_t hotel, level;
        bool payer, ready;
        AdInterstitialType type;
        bool shows;
    };
    // Each refused row misses one condition. Level 40 in hotel 2 shows that a high level does not
    // make up for the hotel.
    const Row rows[] = {
        {"a win in hotel 3", 3, 1, false, true, AdInterstitialType::levelWin, true},
        {"a win in hotel 2", 2, 40, false, true, AdInterstitialType::levelWin, false},
        {"a payer", 3, 1, true, true, AdInterstitialType::levelWin, false},
        {"nothing loaded", 3, 1, false, false, AdInterstitialType::levelWin, false},
        {"a level start", 5, 1, false, true, AdInterstitialType::levelStart, false},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        PlaceAt(row.hotel, row.level);
        player->tracking.isPayer = row.payer;
        provider->interstitialReady = row.ready;
        provider->pending.clear();
        // With nothing to show the task is complete on return. Otherwise it stays open until the
        // provider answers, so a caller can await it either way.
        auto task = service->ShowInterstitialIfNeed(row.type);
        EXPECT_EQ(provider->pending.size(), row.shows ? 1u : 0u);
        EXPECT_EQ(task.IsCompleted(), !row.shows);
        if (!row.shows) continue;
        // Frames alone must not end the wait; the answer below does.
        pump.Frames(3);
        EXPECT_FALSE(task.IsCompleted());
        provider->Answer(true);
        // Leaves the loop some frames to resume the waiting task after the answer.
        pump.Frames(2);
        EXPECT_TRUE(task.IsCompleted());
    }
}

TEST_F(AdsServiceTest, ThePreloaderAsksEveryFiveSecondsThroughErrors) {
    EXPECT_EQ(provider->inits, 1);
    // The first preload comes with the first frame, without waiting five seconds.
    pump.Frames(1);
    EXPECT_EQ(provider->preloads, 1);
    provider->throwOnPreload = true;
    Platform::LogCapture log;
    // Two more periods of 5 s, with a little extra for the 0.1 s steps: 1 + 2 = 3. Both attempts
    // throw, so reaching 3 shows that an error does not stop the clock.
    pump.Advance(10.05f);
    EXPECT_EQ(provider->preloads, 3);
    EXPECT_TRUE(log.Contains("PreLoadRewardedAd error: ") && log.Contains("network down"));

    provider->enabled = false;  // no adverts: nothing to preload
    // Another period passes and the next attempt would be due, but the count stays at 3 while the
    // provider is disabled.
    pump.Advance(5.0f);
    EXPECT_EQ(provider->preloads, 3);

    Platform::GameObject* object = service->preloaderObject();
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->name(), "AdsPreloader");
    // The reference turns false once its object is destroyed. It is taken before the service goes,
    // and the frame after that gives the loop time to remove the object, so no preloader outlives
    // its service.
    Platform::Ref<Platform::GameObject> held = object;
    service.reset();
    pump.Frames(1);
    EXPECT_FALSE(held);
}

}  // namespace
