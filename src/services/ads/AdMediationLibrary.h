#pragma once
// The calls of an advert mediation library that MaxAdsProvider drives, and the
// callbacks it delivers (on the main thread). A build that carries such a library
// adapts it to these; the tests script one.

#include <string>

namespace Core::AppModule::AdsProviders {

// What the library says about an advert; the provider reads the network's name.
struct AdInfo {
    std::string networkName;
};

class AdMediationListener {
public:
    virtual ~AdMediationListener() = default;
    virtual void OnSdkInitialized() = 0;
    virtual void OnRewardedAdLoaded(const std::string& unitId, const AdInfo& info) = 0;
    virtual void OnRewardedAdLoadFailed(const std::string& unitId, const std::string& error) = 0;
    virtual void OnRewardedAdDisplayFailed(const std::string& unitId, const AdInfo& info) = 0;
    virtual void OnRewardedAdHidden(const std::string& unitId, const AdInfo& info) = 0;
    virtual void OnRewardedAdReceivedReward(const std::string& unitId, const AdInfo& info) = 0;
    virtual void OnRewardedAdClicked(const std::string& unitId, const AdInfo& info) = 0;
    virtual void OnInterstitialLoaded(const std::string& unitId, const AdInfo& info) = 0;
    virtual void OnInterstitialLoadFailed(const std::string& unitId, const std::string& error) = 0;
    virtual void OnInterstitialDisplayFailed(const std::string& unitId, const AdInfo& info) = 0;
    virtual void OnInterstitialHidden(const std::string& unitId, const AdInfo& info) = 0;
    virtual void OnInterstitialClicked(const std::string& unitId, const AdInfo& info) = 0;
};

class AdMediationLibrary {
public:
    virtual ~AdMediationLibrary() = default;
    // The listener stays subscribed until it is replaced (or cleared with null).
    virtual void SetListener(AdMediationListener* listener) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetVerboseLogging(bool verbose) = 0;
    virtual void Initialize() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void LoadRewardedAd(const std::string& unitId) = 0;
    virtual bool IsRewardedAdReady(const std::string& unitId) const = 0;
    virtual void ShowRewardedAd(const std::string& unitId) = 0;
    virtual void LoadInterstitial(const std::string& unitId) = 0;
    virtual bool IsInterstitialReady(const std::string& unitId) const = 0;
    virtual void ShowInterstitial(const std::string& unitId) = 0;
    virtual void ShowMediationDebugger() = 0;
};

}  // namespace Core::AppModule::AdsProviders
