#pragma once
// The advert provider over a mediation library (AdMediationLibrary): it initialises
// the library, loads the rewarded and interstitial units when none is ready, and
// shows one advert at a time, reporting its result once.
//
// A rewarded advert ends at its reward, its display failure, or its closing
// ("hidden"). Some networks report the reward only after the advert closed, so a
// close waits rewardGraceSeconds of real time for a reward before it counts as an
// advert watched without one.

#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "services/ads/AdMediationLibrary.h"
#include "services/ads/AdsProvider.h"

namespace Core::AppLifetime {
class AppProxy;
}
namespace Core::Managers::Analytics {
class StatsModule;
}

namespace Core::AppModule::AdsProviders {

// The library's key and the advert units, in order of preference: settings.
struct MaxAdsSettings {
    std::string sdkKey;
    std::vector<std::string> rewardedAdUnitIds;
    std::vector<std::string> interstitialAdUnitIds;
};

class MaxAdsProvider final : public AdsProvider,
                             private AdMediationListener,
                             public std::enable_shared_from_this<MaxAdsProvider> {
public:
    static constexpr const char* provider = "maxsdk";
    static constexpr float rewardGraceSeconds = 1.0f;

    MaxAdsProvider(std::shared_ptr<AdMediationLibrary> library, MaxAdsSettings settings,
                   std::shared_ptr<Core::AppLifetime::AppProxy> appProxy);
    ~MaxAdsProvider() override;
    MaxAdsProvider(const MaxAdsProvider&) = delete;
    MaxAdsProvider& operator=(const MaxAdsProvider&) = delete;

    // The library has reported that it finished initialising.
    bool IsInitialized() const { return initialized; }
    // An advert is on screen or its close waits for a late reward.
    bool IsShowing() const { return current != nullptr; }

    bool IsRewardedVideoPreloaded() const override;
    bool IsInterstitialVideoPreloaded() const override;
    bool IsEnabled() const override { return true; }
    void Init() override;
    void SetUserId(const std::string& userId) override;
    void PreLoadRewardedAd() override;
    bool ShowRewardedVideo(AdRewardType type, AdResult onResult) override;
    bool ShowInterstitialVideo(AdInterstitialType type, AdResult onResult) override;
    std::vector<std::string> AdmGetUnitsStatus() const override;
    void AdmRemovePreloaded() override {}
    void AdmShowMediationDebugger() override;
    std::string Name() const override { return "MaxAdsProvider"; }

private:
    struct ShowRecord;

    const std::string* FirstReadyRewarded() const;
    const std::string* FirstReadyInterstitial() const;
    bool Start(std::shared_ptr<ShowRecord> show);
    void End(const std::shared_ptr<ShowRecord>& show, bool result);
    // The running show of that kind and unit, else null.
    std::shared_ptr<ShowRecord> ShowOf(bool rewarded, const std::string& unitId) const;
    ::Platform::Task<void> WaitForLateReward(std::shared_ptr<ShowRecord> show);
    // The app's analytics; null before the app exists (the report is skipped).
    Core::Managers::Analytics::StatsModule* Stats() const;

    void OnSdkInitialized() override;
    void OnRewardedAdLoaded(const std::string& unitId, const AdInfo& info) override;
    void OnRewardedAdLoadFailed(const std::string& unitId, const std::string& error) override;
    void OnRewardedAdDisplayFailed(const std::string& unitId, const AdInfo& info) override;
    void OnRewardedAdHidden(const std::string& unitId, const AdInfo& info) override;
    void OnRewardedAdReceivedReward(const std::string& unitId, const AdInfo& info) override;
    void OnRewardedAdClicked(const std::string& unitId, const AdInfo& info) override;
    void OnInterstitialLoaded(const std::string& unitId, const AdInfo& info) override;
    void OnInterstitialLoadFailed(const std::string& unitId, const std::string& error) override;
    void OnInterstitialDisplayFailed(const std::string& unitId, const AdInfo& info) override;
    void OnInterstitialHidden(const std::string& unitId, const AdInfo& info) override;
    void OnInterstitialClicked(const std::string& unitId, const AdInfo& info) override;

    std::shared_ptr<AdMediationLibrary> library;
    MaxAdsSettings settings;
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    bool initialized = false;
    std::shared_ptr<ShowRecord> current;
};

}  // namespace Core::AppModule::AdsProviders
