/*
 * Runs adverts through the mediation library and turns its callbacks into one result per show. A
 * show lives in a ShowRecord: Start picks a ready unit, stores the record in current and calls the
 * library; the callbacks find it again through ShowOf, and End closes it, asks for new adverts and
 * reports. Nothing is loaded or shown until OnSdkInitialized has set initialized. A rewarded video
 * that closes without a reward is kept for a grace period, as the reward callback may follow the
 * close.
 */
#include "services/ads/MaxAdsProvider.h"

#include "common/App.h"
#include "common/AppProxy.h"
#include "foundation/core/log/Log.h"
#include "foundation/core/platform/Platform.h"
#include "platform/Log.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/Waits.h"
#include "services/analytics/StatsModule.h"

namespace Core::AppModule::AdsProviders {

namespace {

const std::shared_ptr<Core::Utils::Log>& maxAdsProviderLog() {
    static const auto instance = Core::Utils::Log::create<MaxAdsProvider>();
    return instance;
}

const char* TrueFalse(bool value) { return value ? "True" : "False"; }

}  // namespace

// The state of one show, shared by current, the callback in progress and the late-reward wait, so
// it outlives its removal from current.
struct MaxAdsProvider::ShowRecord {
    bool rewarded = true;
    AdRewardType rewardType = AdRewardType::generic;
    AdInterstitialType interstitialType = AdInterstitialType::levelWin;
    AdResult onResult;
    std::string unitId;
    bool hidden = false;  // closed; a rewarded one waits for a late reward
    // Set once by End; a later End on the same record does nothing.
    bool ended = false;

    const char* label() const { return rewarded ? "ShowRewardedVideo$1" : "ShowInterstitialVideo$1"; }
    std::string placement() const { return std::string(rewarded ? NameOf(rewardType) : NameOf(interstitialType)); }
};

// Null when the proxy, the app or its stats are absent, so each caller tests it and adverts work
// without analytics.
Core::Managers::Analytics::StatsModule* MaxAdsProvider::Stats() const {
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    return app ? app->stats.get() : nullptr;
}

MaxAdsProvider::MaxAdsProvider(std::shared_ptr<AdMediationLibrary> mediation, MaxAdsSettings units,
                               std::shared_ptr<Core::AppLifetime::AppProxy> proxy)
    : library(std::move(mediation)), settings(std::move(units)), appProxy(std::move(proxy)) {}

MaxAdsProvider::~MaxAdsProvider() {
    // The library is shared and may outlive this object, so it must stop calling a listener that
    // is being destroyed.
    if (library) library->SetListener(nullptr);
}

void MaxAdsProvider::Init() {
    // The listener is set before Initialize so that an initialization callback raised inside that
    // call is not missed.
    library->SetListener(this);
    library->SetSdkKey(settings.sdkKey);
    library->SetVerboseLogging(Core::Managers::Platform::isDev);
    library->Initialize();
    maxAdsProviderLog()->info("Initializing MAX SDK");
}

void MaxAdsProvider::SetUserId(const std::string& userId) { library->SetUserId(userId); }

// The order of the settings is the priority: with units A and B and just B ready, B is returned.
// The pointer refers into settings, so copy the string if it must be kept.
const std::string* MaxAdsProvider::FirstReadyRewarded() const {
    if (!initialized) return nullptr;
    for (const auto& unit : settings.rewardedAdUnitIds)
        if (library->IsRewardedAdReady(unit)) return &unit;
    return nullptr;
}

const std::string* MaxAdsProvider::FirstReadyInterstitial() const {
    if (!initialized) return nullptr;
    for (const auto& unit : settings.interstitialAdUnitIds)
        if (library->IsInterstitialReady(unit)) return &unit;
    return nullptr;
}

bool MaxAdsProvider::IsRewardedVideoPreloaded() const { return FirstReadyRewarded() != nullptr; }

bool MaxAdsProvider::IsInterstitialVideoPreloaded() const { return FirstReadyInterstitial() != nullptr; }

void MaxAdsProvider::PreLoadRewardedAd() {
    maxAdsProviderLog()->info("PreLoadRewardedAd");
    if (!initialized) return;
    // One ready unit is enough to skip the whole group: with two rewarded units and one ready, no
    // rewarded load is requested. The interstitials are judged separately.
    if (!FirstReadyRewarded())
        for (const auto& unit : settings.rewardedAdUnitIds) library->LoadRewardedAd(unit);
    if (!FirstReadyInterstitial())
        for (const auto& unit : settings.interstitialAdUnitIds) library->LoadInterstitial(unit);
}

bool MaxAdsProvider::ShowRewardedVideo(AdRewardType type, AdResult onResult) {
    auto show = std::make_shared<ShowRecord>();
    show->rewarded = true;
    show->rewardType = type;
    show->onResult = std::move(onResult);
    return Start(std::move(show));
}

bool MaxAdsProvider::ShowInterstitialVideo(AdInterstitialType type, AdResult onResult) {
    auto show = std::make_shared<ShowRecord>();
    show->rewarded = false;
    show->interstitialType = type;
    show->onResult = std::move(onResult);
    return Start(std::move(show));
}

bool MaxAdsProvider::Start(std::shared_ptr<ShowRecord> show) {
    maxAdsProviderLog()->info(show->label());
    if (current) {
        // One advert at a time: the one on screen keeps its callbacks.
        maxAdsProviderLog()->warn(std::string(show->label()) + " refused: another advert is still showing");
        // Reports directly and does not go through End, since this show was never registered and
        // the running one must stay in current.
        if (show->onResult) show->onResult(false);
        return false;
    }
    const std::string* unit = show->rewarded ? FirstReadyRewarded() : FirstReadyInterstitial();
    if (!unit) {
        // The record is not in current yet, so End just requests new adverts and reports false;
        // the failed attempt thus prepares the next one.
        End(show, false);
        return false;
    }
    maxAdsProviderLog()->info(std::string(show->label()) + " register");
    show->unitId = *unit;
    // Registered before the library is called, so a callback raised inside that call already finds
    // its show through ShowOf.
    current = show;
    maxAdsProviderLog()->info(show->rewarded ? "ShowRewardedVideo" : "ShowInterstitialVideo");
    maxAdsProviderLog()->info(std::string(show->rewarded ? "rewarded video" : "interstitial video") +
                " handed to the mediation library, unit " + show->unitId);
    if (show->rewarded) library->ShowRewardedAd(show->unitId);
    else library->ShowInterstitial(show->unitId);
    if (auto* stats = Stats()) stats->OnAdStart(show->placement(), provider);
    return true;
}

// The single exit of a show that got past the check for a running one. Pass a pointer of your own
// and not current itself: current is reset midway, and the record is still used after that.
void MaxAdsProvider::End(const std::shared_ptr<ShowRecord>& show, bool result) {
    if (show->ended) return;
    show->ended = true;
    if (current == show) {
        // Cleared before onResult runs, so the callback may start another advert without being
        // refused.
        current.reset();
        maxAdsProviderLog()->info(std::string(show->label()) + " unregister");
    }
    PreLoadRewardedAd();
    maxAdsProviderLog()->info(std::string(show->label()) + " result: " + TrueFalse(result));
    if (show->onResult) show->onResult(result);
}

// Matches both the kind and the unit id, so a callback for another unit, or one that comes after
// the show ended, yields null and is ignored.
std::shared_ptr<MaxAdsProvider::ShowRecord> MaxAdsProvider::ShowOf(bool rewarded, const std::string& unitId) const {
    if (current && current->rewarded == rewarded && current->unitId == unitId) return current;
    return nullptr;
}

Platform::Task<void> MaxAdsProvider::WaitForLateReward(std::shared_ptr<ShowRecord> show) {
    // Held weakly so the wait does not prolong the provider's life. The provider must be owned by
    // a shared_ptr; otherwise this pointer is empty and a show without a reward would never end.
    std::weak_ptr<MaxAdsProvider> self = weak_from_this();
    // A cancelled wait is swallowed and goes on to End, so the show still gets its result. The
    // delay is unscaled, so a paused or slowed game does not stretch it.
    try {
        co_await Platform::DelayUnscaled(rewardGraceSeconds);
    } catch (const Platform::OperationCanceledError&) {
    }
    // If the reward came during the wait, End has already run with true and this call returns at
    // the ended check.
    if (auto live = self.lock()) live->End(show, false);
}

std::vector<std::string> MaxAdsProvider::AdmGetUnitsStatus() const {
    std::vector<std::string> lines;
    // Before initialization each unit is listed as False, and the library is not asked.
    for (const auto& unit : settings.rewardedAdUnitIds)
        lines.push_back("rewarded - " + unit + " - " + TrueFalse(initialized && library->IsRewardedAdReady(unit)));
    for (const auto& unit : settings.interstitialAdUnitIds)
        lines.push_back(
            "interstitial - " + unit + " - " + TrueFalse(initialized && library->IsInterstitialReady(unit)));
    return lines;
}

void MaxAdsProvider::AdmShowMediationDebugger() { library->ShowMediationDebugger(); }

void MaxAdsProvider::OnSdkInitialized() {
    maxAdsProviderLog()->info("MAX SDK is Initialized");
    initialized = true;
    // Requests the first adverts at once, as earlier calls returned without loading.
    PreLoadRewardedAd();
}

void MaxAdsProvider::OnRewardedAdLoaded(const std::string& unitId, const AdInfo& info) {
    if (auto* stats = Stats()) stats->OnAdLoaded(unitId, info.networkName);
}

// A failed load is only logged; the next PreLoadRewardedAd asks again if no unit of the group is
// ready.
void MaxAdsProvider::OnRewardedAdLoadFailed(const std::string& unitId, const std::string& error) {
    Platform::LogWrite(Platform::LogLevel::error, "",
                       "Reward ad loading error: Ad unit id " + unitId + ", error code: " + error);
}

void MaxAdsProvider::OnRewardedAdDisplayFailed(const std::string& unitId, const AdInfo& info) {
    auto show = ShowOf(true, unitId);
    // Once the video has closed, the late-reward wait decides the result, so a display failure
    // after that is ignored.
    if (!show || show->hidden) return;
    if (auto* stats = Stats()) stats->OnAdDisplayError(unitId, info.networkName, show->placement());
    End(show, false);
}

void MaxAdsProvider::OnRewardedAdHidden(const std::string& unitId, const AdInfo& info) {
    auto show = ShowOf(true, unitId);
    if (!show || show->hidden) return;
    // The record stays in current during the grace period: a late reward can still find it, and a
    // new show is refused until it ends. The flag also keeps a repeated close from starting a
    // second wait.
    show->hidden = true;
    if (auto* stats = Stats()) stats->OnAdHidden(unitId, info.networkName, show->placement());
    WaitForLateReward(show).Forget(Platform::CancelReport::ignore);
}

void MaxAdsProvider::OnRewardedAdReceivedReward(const std::string& unitId, const AdInfo&) {
    auto show = ShowOf(true, unitId);
    if (!show) return;
    if (auto* stats = Stats()) stats->OnAdFinish(show->placement(), provider);
    // Valid before or after the close. If the reward comes first, the show ends here and the later
    // close finds no record.
    End(show, true);
}

void MaxAdsProvider::OnRewardedAdClicked(const std::string& unitId, const AdInfo& info) {
    auto show = ShowOf(true, unitId);
    if (!show) return;
    if (auto* stats = Stats()) stats->OnAdClicked(unitId, info.networkName, show->placement());
}

void MaxAdsProvider::OnInterstitialLoaded(const std::string& unitId, const AdInfo& info) {
    if (auto* stats = Stats()) stats->OnAdLoaded(unitId, info.networkName);
}

void MaxAdsProvider::OnInterstitialLoadFailed(const std::string& unitId, const std::string& error) {
    Platform::LogWrite(Platform::LogLevel::error, "",
                       "Interstitial ad loading error: Ad unit id " + unitId + ", error code: " + error);
}

void MaxAdsProvider::OnInterstitialDisplayFailed(const std::string& unitId, const AdInfo& info) {
    auto show = ShowOf(false, unitId);
    if (!show) return;
    maxAdsProviderLog()->info("ShowInterstitialVideo$1 - OnAdDisplayFailedEvent");
    if (auto* stats = Stats()) stats->OnAdDisplayError(unitId, info.networkName, show->placement());
    End(show, false);
}

void MaxAdsProvider::OnInterstitialHidden(const std::string& unitId, const AdInfo& info) {
    auto show = ShowOf(false, unitId);
    if (!show) return;
    maxAdsProviderLog()->info("ShowInterstitialVideo$1 - OnAdHiddenEvent");
    if (auto* stats = Stats()) stats->OnAdHidden(unitId, info.networkName, show->placement());
    // An interstitial has no reward to wait for, so its close is the successful end.
    End(show, true);
}

// A click is only counted; the show goes on until it closes or fails.
void MaxAdsProvider::OnInterstitialClicked(const std::string& unitId, const AdInfo& info) {
    auto show = ShowOf(false, unitId);
    if (!show) return;
    maxAdsProviderLog()->info("ShowInterstitialVideo$1 - OnAdClickedEvent");
    if (auto* stats = Stats()) stats->OnAdClicked(unitId, info.networkName, show->placement());
}

}  // namespace Core::AppModule::AdsProviders
