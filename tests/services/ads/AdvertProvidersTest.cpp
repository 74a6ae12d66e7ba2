// The advert providers: the mediation provider's loads and shows over a scripted
// library (one result per show, a reward that comes shortly after the close still
// counts), and the stand-in provider's popups.

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/App.h"
#include "common/AppProxy.h"
#include "platform/Log.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "services/ads/AdMediationLibrary.h"
#include "services/ads/FakeAdsProvider.h"
#include "services/ads/MaxAdsProvider.h"
#include "services/analytics/StatsModule.h"

namespace {

using namespace Core::AppModule;
using namespace Core::AppModule::AdsProviders;

// Notes most calls as text, in order, and calls no listener method itself. A show therefore stays
// open until the test reports its reward, close or failure through `listener`.
class ScriptedLibrary final : public AdMediationLibrary {
public:
    // Not owned. The tests call straight through it, so the provider has to register itself before
    // the first report; the fixture relies on Init for that.
    AdMediationListener* listener = nullptr;
    // Readiness by unit. A unit missing from the map counts as not ready, so a test lists just the
    // units it wants ready.
    std::map<std::string, bool> ready;
    std::vector<std::string> calls;

    void SetListener(AdMediationListener* l) override { listener = l; }
    void SetSdkKey(const std::string& key) override { calls.push_back("key " + key); }
    void SetVerboseLogging(bool) override {}
    void Initialize() override { calls.push_back("initialize"); }
    void SetUserId(const std::string& id) override { calls.push_back("user " + id); }
    void LoadRewardedAd(const std::string& unit) override { calls.push_back("load " + unit); }
    bool IsRewardedAdReady(const std::string& unit) const override { return IsReady(unit); }
    void ShowRewardedAd(const std::string& unit) override { calls.push_back("show " + unit); }
    void LoadInterstitial(const std::string& unit) override { calls.push_back("load " + unit); }
    bool IsInterstitialReady(const std::string& unit) const override { return IsReady(unit); }
    void ShowInterstitial(const std::string& unit) override { calls.push_back("show " + unit); }
    void ShowMediationDebugger() override {}

private:
    bool IsReady(const std::string& unit) const {
        auto it = ready.find(unit);
        return it != ready.end() && it->second;
    }
};

// Turns each advert event into one line of text, so a single comparison of `events` checks the
// order, the arguments and that nothing extra was sent. Rewards are dropped and leave no line.
class RecordingStats final : public Core::Managers::Analytics::StatsModule {
public:
    std::vector<std::string> events;

    void OnReward(const std::vector<Model::Rewards::Reward>&, Core::Commands::Main::RewardType, std::optional<int32_t>,
                  const std::optional<std::string>&) override {}
    void OnAdStart(const std::string& placement, const std::string& provider) override {
        events.push_back("adStart " + placement + " " + provider);
    }
    void OnAdFinish(const std::string& placement, const std::string& provider) override {
        events.push_back("adFinish " + placement + " " + provider);
    }
    void OnAdLoaded(const std::string& unit, const std::string& network) override {
        events.push_back("adLoaded " + unit + " " + network);
    }
    void OnAdClicked(const std::string& unit, const std::string& network, const std::string& type) override {
        events.push_back("adClick " + unit + " " + network + " " + type);
    }
    void OnAdHidden(const std::string& unit, const std::string& network, const std::string& type) override {
        events.push_back("adHide " + unit + " " + network + " " + type);
    }
    void OnAdDisplayError(const std::string& unit, const std::string& network, const std::string& type) override {
        events.push_back("adErrorOnShow " + unit + " " + network + " " + type);
    }
};

class MaxAdsProviderTest : public ::testing::Test {
protected:
    // The provider starts with two rewarded units, r1 and r2, and one interstitial unit, i1. The
    // proxy holds no app at this point, so a test that wants analytics has to call SetApp itself.
    void SetUp() override {
        Platform::FrameLoop::Reset();
        provider = std::make_shared<MaxAdsProvider>(library, MaxAdsSettings{"key", {"r1", "r2"}, {"i1"}}, proxy);
        provider->Init();
    }
    // The provider is released while the library and the proxy still exist. The frame loop is
    // static state shared by the whole test process, which is why it is reset at both ends of a
    // test.
    void TearDown() override {
        provider.reset();
        Platform::FrameLoop::Reset();
    }
    // The order matters: readiness is set first because the report of initialisation preloads at
    // once and asks for it. Clearing the calls last drops those loads, so with r2 ready the next
    // rewarded show leaves exactly "show r2".
    void InitialisedWithReady(std::map<std::string, bool> units) {
        library->ready = std::move(units);
        library->listener->OnSdkInitialized();
        library->calls.clear();
    }
    // Each call of the callback adds an element, so an advert that reported twice would show up as
    // two results. The callback holds `this` and may run only while the fixture lives.
    AdResult Record() {
        return [this](bool result) { results.push_back(result); };
    }

    std::shared_ptr<ScriptedLibrary> library = std::make_shared<ScriptedLibrary>();
    std::shared_ptr<Core::AppLifetime::AppProxyImpl> proxy = std::make_shared<Core::AppLifetime::AppProxyImpl>();
    std::shared_ptr<MaxAdsProvider> provider;
    std::vector<bool> results;
    Platform::HeadlessPump pump{0.05f};
};

TEST_F(MaxAdsProviderTest, BeforeTheLibraryIsReadyNothingLoadsOrShows) {
    // Both kinds have a ready unit, but OnSdkInitialized has not been reported, so the refusals
    // below come from the missing report and not from missing adverts.
    library->ready = {{"r1", true}, {"i1", true}};
    Platform::LogCapture log;
    EXPECT_FALSE(provider->IsRewardedVideoPreloaded());
    EXPECT_FALSE(provider->IsInterstitialVideoPreloaded());
    provider->PreLoadRewardedAd();
    EXPECT_TRUE(log.Contains("PreLoadRewardedAd"));
    // A refused show answers in two ways: it returns false, and it has already called the callback
    // with false by the time it returns, since no frame runs in between.
    EXPECT_FALSE(provider->ShowRewardedVideo(AdRewardType::winScreenReward, Record()));
    EXPECT_EQ(results, std::vector<bool>{false});
    // The calls were not cleared, so this list starts with Init from SetUp: the key goes in before
    // the initialisation, and no "load" follows.
    EXPECT_EQ(library->calls, (std::vector<std::string>{"key key", "initialize"}));
}

// The decision is made per kind, not per unit. With r2 ready, r1 is not loaded either, because one
// ready rewarded unit is enough, while i1 is still loaded for the interstitials.
TEST_F(MaxAdsProviderTest, PreloadingLoadsEveryUnitOfAKindThatHasNoneReady) {
    struct Row {
        const char* name;
        std::map<std::string, bool> ready;
        std::vector<std::string> loads;
    };
    const Row rows[] = {
        {"nothing ready", {}, {"load r1", "load r2", "load i1"}},
        {"a rewarded unit ready", {{"r2", true}}, {"load i1"}},
        {"everything ready", {{"r1", true}, {"i1", true}}, {}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        library->ready = row.ready;
        library->calls.clear();
        library->listener->OnSdkInitialized();  // the library's report preloads at once
        EXPECT_EQ(library->calls, row.loads);
    }
    // No report follows this change, so the status has to be read from the library when asked. r1
    // and i1 are absent from the map and come out as False.
    library->ready = {{"r2", true}};
    EXPECT_EQ(provider->AdmGetUnitsStatus(),
              (std::vector<std::string>{"rewarded - r1 - False", "rewarded - r2 - True", "interstitial - i1 - False"}));
}

// Each row plays a sequence of reports and waits against one show. The waits bracket the grace
// after a close: at 0.6 s a reward still counts, and after four waits, 1.2 s, the show has already
// ended with false.
TEST_F(MaxAdsProviderTest, ARewardedAdvertReportsOnceAndARewardSoonAfterTheCloseCounts) {
    enum Step { reward, hidden, displayFailed, clicked, wait300ms };
    struct Row {
        const char* name;
        std::vector<Step> steps;
        // What has been reported right after the last step, before the longer wait that follows.
        // An empty list means the show is still undecided then.
        std::vector<bool> results;
    };
    const Row rows[] = {
        {"reward, then closed", {reward, hidden, wait300ms, wait300ms, wait300ms, wait300ms}, {true}},
        {"closed, then the reward 0.6 s later", {hidden, wait300ms, wait300ms, reward}, {true}},
        {"closed, the reward after the grace", {hidden, wait300ms, wait300ms, wait300ms, wait300ms, reward}, {false}},
        {"closed without reward, still waiting", {hidden, wait300ms, wait300ms}, {}},
        {"closed twice", {hidden, wait300ms, hidden, wait300ms, wait300ms, wait300ms}, {false}},
        {"display failed, a reward after it", {displayFailed, reward}, {false}},
        {"a click leaves it running", {clicked, wait300ms, reward}, {true}},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // The rows share one provider, so each must leave its show ended; otherwise the next row's
        // show would be refused.
        InitialisedWithReady({{"r2", true}});
        results.clear();
        ASSERT_TRUE(provider->ShowRewardedVideo(AdRewardType::winScreenReward, Record()));
        // r1 is not ready, so the show has to pick r2, the second unit in the settings.
        EXPECT_EQ(library->calls, std::vector<std::string>{"show r2"});
        // In the "closed twice" row the second close comes at 0.3 s. By the end 1.2 s have passed
        // since the first close and 0.9 s since the second, and exactly one false must have
        // arrived.
        for (Step step : row.steps) {
            AdInfo info{"network"};
            switch (step) {
                case reward: library->listener->OnRewardedAdReceivedReward("r2", info); break;
                case hidden: library->listener->OnRewardedAdHidden("r2", info); break;
                case displayFailed: library->listener->OnRewardedAdDisplayFailed("r2", info); break;
                case clicked: library->listener->OnRewardedAdClicked("r2", info); break;
                case wait300ms: pump.Advance(0.3f); break;
            }
        }
        EXPECT_EQ(results, row.results);
        pump.Advance(1.5f);  // nothing further arrives once the show has ended
        // The undecided row had waited 0.6 s; this further wait takes it past the grace, so the
        // close without a reward now becomes a single false.
        if (row.results.empty()) EXPECT_EQ(results, std::vector<bool>{false});
        else EXPECT_EQ(results, row.results);
        EXPECT_FALSE(provider->IsShowing());
    }
}

// An interstitial has no reward to wait for, so its close gives true at once, with no frame run. A
// click in between does not end it.
TEST_F(MaxAdsProviderTest, AnInterstitialEndsAtItsCloseOrItsFailure) {
    struct Row {
        const char* name;
        bool fails;
        bool result;
    };
    for (const Row& row : {Row{"closed", false, true}, Row{"display failed", true, false}}) {
        SCOPED_TRACE(row.name);
        InitialisedWithReady({{"i1", true}});
        results.clear();
        ASSERT_TRUE(provider->ShowInterstitialVideo(AdInterstitialType::levelWin, Record()));
        library->listener->OnInterstitialClicked("i1", {});
        EXPECT_TRUE(results.empty());
        if (row.fails) library->listener->OnInterstitialDisplayFailed("i1", {});
        else library->listener->OnInterstitialHidden("i1", {});
        // For the closed row this is a repeated close, for the failed row a close after the
        // failure. Neither may add a second result or turn the false into true.
        library->listener->OnInterstitialHidden("i1", {});
        EXPECT_EQ(results, std::vector<bool>{row.result});
    }
}

// The limit of one show covers both kinds: i1 is ready, yet the interstitial is refused because a
// rewarded advert is running. Its answer goes to a separate list so that it can't be mistaken for
// the first show's.
TEST_F(MaxAdsProviderTest, ASecondShowWhileOneRunsIsRefusedAndLeavesTheFirstAlone) {
    InitialisedWithReady({{"r1", true}, {"i1", true}});
    std::vector<bool> second;
    ASSERT_TRUE(provider->ShowRewardedVideo(AdRewardType::noLivesReward, Record()));
    EXPECT_FALSE(provider->ShowInterstitialVideo(AdInterstitialType::levelWin, [&](bool r) { second.push_back(r); }));
    EXPECT_EQ(second, std::vector<bool>{false});
    // The reward ends the show by itself: the result is there without a close and without a frame.
    library->listener->OnRewardedAdReceivedReward("r1", {});
    EXPECT_EQ(results, std::vector<bool>{true});
    // The end asks for the next advert.
    library->ready = {};
    library->calls.clear();
    // The first show is over and the calls were cleared after it, so the three loads below come
    // from this refused show. It finds no unit ready and asks for both kinds, i1 included,
    // although a rewarded advert was wanted.
    ASSERT_TRUE(provider->ShowRewardedVideo(AdRewardType::noLivesReward, Record()) == false);
    EXPECT_EQ(library->calls, (std::vector<std::string>{"load r1", "load r2", "load i1"}));
}

TEST_F(MaxAdsProviderTest, ItsReportsReachTheAnalyticsOnceTheAppExists) {
    InitialisedWithReady({{"r1", true}, {"i1", true}});
    library->listener->OnRewardedAdLoaded("r1", {"net"});  // no app yet: skipped
    Core::App app;
    auto stats = std::make_shared<RecordingStats>();
    // The proxy keeps pointing at this local app, so it is set back to null at the end of the
    // test, before the app goes out of scope and while the provider still exists.
    app.stats = stats;
    proxy->SetApp(&app);

    library->listener->OnRewardedAdLoaded("r1", {"net"});
    ASSERT_TRUE(provider->ShowRewardedVideo(AdRewardType::winScreenReward, Record()));
    library->listener->OnRewardedAdClicked("r1", {"net"});
    // The close and the end are separate events: adHide is sent here, but adFinish follows only
    // with the reward. The interstitial that fails to display gets adErrorOnShow and no adFinish.
    library->listener->OnRewardedAdHidden("r1", {"net"});
    library->listener->OnRewardedAdReceivedReward("r1", {"net"});
    ASSERT_TRUE(provider->ShowInterstitialVideo(AdInterstitialType::levelWin, Record()));
    library->listener->OnInterstitialDisplayFailed("i1", {"net2"});
    EXPECT_EQ(stats->events, (std::vector<std::string>{
                                 "adLoaded r1 net", "adStart winScreenReward maxsdk", "adClick r1 net winScreenReward",
                                 "adHide r1 net winScreenReward", "adFinish winScreenReward maxsdk",
                                 "adStart levelWin maxsdk", "adErrorOnShow i1 net2 levelWin"}));
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    proxy->SetApp(nullptr);
}

// Plays the player: a popup stays open until the test calls `answer`, which leaves time to look at
// the music while it is shown.
class ScriptedPresenter final : public FakeAdsPresenter {
public:
    bool music = true;
    std::vector<std::string> asked;
    // Empty until the first Ask, and replaced by each later one.
    std::function<void(bool)> answer;

    void Ask(const std::string& text, Buttons buttons, std::function<void(bool)> onAnswer) override {
        asked.push_back(text + (buttons == Buttons::yesNo ? " [Yes No]" : " [Continue]"));
        answer = std::move(onAnswer);
    }
    bool IsMusicEnabled() const override { return music; }
    void EnableMusic(bool enabled) override { music = enabled; }
};

TEST(FakeAdsProviderTest, ItsPopupAnswersTheAdvertAndTheMusicComesBackAsItWas) {
    struct Row {
        const char* name;
        bool rewarded, musicBefore, answer;
    };
    const Row rows[] = {
        {"Yes with music on", true, true, true},
        {"No with music off", true, false, false},
        {"Continue after an interstitial", false, true, true},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        auto presenter = std::make_shared<ScriptedPresenter>();
        presenter->music = row.musicBefore;
        // The second argument enables the provider; the case with false is checked after the rows.
        FakeAdsProvider provider(presenter, true);
        std::vector<std::string> seen;
        // Notes the music state at the moment of the callback, so the music must be restored
        // before the result is passed on. "Yes with music on" gives "true music", while "No with
        // music off" gives just "false".
        auto record = [&](bool r) { seen.push_back(std::string(r ? "true" : "false") + (presenter->music ? " music" : "")); };
        ASSERT_TRUE(row.rewarded ? provider.ShowRewardedVideo(AdRewardType::generic, record)
                                 : provider.ShowInterstitialVideo(AdInterstitialType::levelWin, record));
        EXPECT_EQ(presenter->asked, std::vector<std::string>{row.rewarded
                                                                 ? "[EDITOR ONLY]\nFake rewarded video. \n Reward? [Yes No]"
                                                                 : "[EDITOR ONLY]\nFake interstitial video. [Continue]"});
        // The music is off while the popup is open, whatever it was before.
        EXPECT_FALSE(presenter->music);
        presenter->answer(row.answer);
        EXPECT_EQ(seen, std::vector<std::string>{std::string(row.answer ? "true" : "false") +
                                                 (row.musicBefore ? " music" : "")});
    }

    // A disabled provider opens no popup, yet each show still calls its callback with false, so a
    // caller waiting for the answer is not left hanging.
    auto presenter = std::make_shared<ScriptedPresenter>();
    FakeAdsProvider disabled(presenter, false);
    std::vector<bool> results;
    EXPECT_FALSE(disabled.IsRewardedVideoPreloaded());
    EXPECT_FALSE(disabled.ShowRewardedVideo(AdRewardType::generic, [&](bool r) { results.push_back(r); }));
    EXPECT_FALSE(disabled.ShowInterstitialVideo(AdInterstitialType::levelWin, [&](bool r) { results.push_back(r); }));
    EXPECT_EQ(results, (std::vector<bool>{false, false}));
    EXPECT_TRUE(presenter->asked.empty());
}

}  // namespace
