#pragma once
// The game's one entry to adverts (App::adsService): whether an advert may be offered
// (the player's progress, the watch counters, the payer flag, the tutorial's hiding
// of the advert buttons), the rewarded and interstitial shows through the provider
// behind the black cover with the music off, and the preloader that asks the
// provider for a rewarded video every 5 s. The callers grant their rewards and
// advance their counters with their own commands.
//
// A show's onResult is called exactly once, with the music restored before it and the
// cover hidden after it, whatever the provider does: a second report of the same show
// is dropped with an error line.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/async/Task.h"
#include "platform/reactive/Subscription.h"
#include "platform/scene/Ref.h"
#include "services/ads/AdTypes.h"

namespace Platform {
class GameObject;
}
namespace Core::AppLifetime {
class AppProxy;
}
namespace Core::AppModule::AdsProviders {
class AdsProvider;
}

namespace Core::AppModule {

class AdsPreloader;

// What the service asks of the layers above it: the cover, the music switch and the
// tutorial's hiding of the advert buttons (the app flags).
class AdsServiceHost {
public:
    virtual ~AdsServiceHost() = default;
    virtual void ShowCover() = 0;
    virtual void HideCover() = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual void EnableMusic(bool enabled) = 0;
    virtual bool HideAdsButtons() const = 0;
};

class AdsService {
public:
    using OnResult = std::function<void(bool)>;

    // The provider may be null (no adverts). Calls the provider's Init and makes the
    // preloader's object, kept across scene loads.
    AdsService(std::shared_ptr<AdsProviders::AdsProvider> provider,
               std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, std::shared_ptr<AdsServiceHost> host);
    ~AdsService();
    AdsService(const AdsService&) = delete;
    AdsService& operator=(const AdsService&) = delete;

    // Read anew each time.
    bool IsAdsSupported() const;
    bool IsRewardedVideoPreloaded() const;
    bool IsInterstitialVideoPreloaded() const;
    bool IsAdsWatchingUnlocked() const;
    bool IsAdsForUpgradeSpeedUpAvailable() const;
    bool IsAdsForDoubleRewardAvailable() const;
    bool IsAdsForNoLivesPopupAvailable() const;
    // Only the admin panel reads it.
    bool IsCinemaBtnVisible() const;

    // Whether the advert started; onResult (may be empty) hears its result once,
    // also when it did not start.
    bool ShowRewardedVideo(AdRewardType type, OnResult onResult);
    bool ShowInterstitialVideo(AdInterstitialType type, OnResult onResult);
    // Ends when the interstitial, if one was due, has ended: only after a level win,
    // from hotel 3 on, for a player who never paid, with one preloaded.
    Platform::Task<void> ShowInterstitialIfNeed(AdInterstitialType type);
    void PreLoadRewardedAd();
    void SetUserId(const std::string& userId);

    // For the admin panel.
    std::string AdmGetAdsProviderName() const;
    std::vector<std::string> AdmGetUnitsStatus() const;
    void AdmRemovePreloaded();
    void ShowMediationDebugger();
    // The provider itself, for the admin panel's switches; null without one.
    AdsProviders::AdsProvider* AdmGetProvider() const { return provider.get(); }

    // The preloader's object; null once the service is gone.
    Platform::GameObject* preloaderObject() const;

private:
    template <class ShowFn>
    bool Show(ShowFn&& show, OnResult onResult);
    void OnPreloaderTick();

    std::shared_ptr<AdsProviders::AdsProvider> provider;
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    std::shared_ptr<AdsServiceHost> host;
    Platform::Ref<AdsPreloader> preloader;
    Platform::Subscription preloaderTick;
};

}  // namespace Core::AppModule
