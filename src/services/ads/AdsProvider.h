#pragma once
// The adapter between the game and an advert network; the advert service holds one.
//
// The contract of both shows: one that answers false has already called
// onResult(false); one that answers true calls onResult exactly once later: true for
// a rewarded video whose reward was granted or an interstitial that was closed, false
// otherwise. onResult may be empty.

#include <functional>
#include <string>
#include <vector>

#include "services/ads/AdTypes.h"

namespace Core::AppModule::AdsProviders {

using AdResult = std::function<void(bool)>;

class AdsProvider {
public:
    virtual ~AdsProvider() = default;

    virtual bool IsRewardedVideoPreloaded() const = 0;
    virtual bool IsInterstitialVideoPreloaded() const = 0;
    virtual bool IsEnabled() const = 0;
    virtual void Init() = 0;
    virtual void SetUserId(const std::string& userId) = 0;
    virtual void PreLoadRewardedAd() = 0;
    virtual bool ShowRewardedVideo(AdRewardType type, AdResult onResult) = 0;
    virtual bool ShowInterstitialVideo(AdInterstitialType type, AdResult onResult) = 0;
    // For the admin panel.
    virtual std::vector<std::string> AdmGetUnitsStatus() const = 0;
    virtual void AdmRemovePreloaded() = 0;
    virtual void AdmShowMediationDebugger() = 0;
    // The class's name, which the admin panel shows.
    virtual std::string Name() const = 0;
};

}  // namespace Core::AppModule::AdsProviders
