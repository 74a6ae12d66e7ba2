/*
 * Decides when adverts may be offered and runs every show through one routine. The rewarded and
 * the interstitial entry differ just in the provider call they hand to Show, which raises the
 * cover, remembers the music state and builds the handler that undoes both. The availability
 * checks build on each other: unlocked progress, then a ready video, then the watches left.
 * Between shows, the preloader's tick leads back to PreLoadRewardedAd. The provider, the host and
 * the player can each be absent, and the code tests for that before using them.
 */
#include "services/ads/AdsService.h"

#include <exception>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Constants.h"
#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Log.h"
#include "platform/async/Waits.h"
#include "platform/scene/GameObject.h"
#include "services/ads/AdsPreloader.h"
#include "services/ads/AdsProvider.h"

namespace Core::AppModule {

namespace {

const std::shared_ptr<Core::Utils::Log>& adsServiceLog() {
    static const auto instance = Core::Utils::Log::create<AdsService>();
    return instance;
}

}  // namespace

AdsService::AdsService(std::shared_ptr<AdsProviders::AdsProvider> adsProvider,
                       std::shared_ptr<Core::AppLifetime::AppProxy> proxy, std::shared_ptr<AdsServiceHost> serviceHost)
    : provider(std::move(adsProvider)), appProxy(std::move(proxy)), host(std::move(serviceHost)) {
    if (provider) provider->Init();
    auto* object = Platform::GameObject::Create("AdsPreloader");
    Platform::GameObject::DontDestroyOnLoad(object);
    auto* component = object->AddComponent<AdsPreloader>();
    preloaderTick = component->onUpdate.Subscribe([this] { OnPreloaderTick(); });
    preloader = component;
}

AdsService::~AdsService() {
    // The subscription's callback captures this, so it is dropped before the object that raises
    // the signal is destroyed.
    preloaderTick = {};
    if (preloader) Platform::GameObject::Destroy(&preloader->gameObject());
}

Platform::GameObject* AdsService::preloaderObject() const { return preloader ? &preloader->gameObject() : nullptr; }

void AdsService::OnPreloaderTick() {
    if (!IsAdsSupported()) return;
    // A standard exception from the provider is logged here and does not travel back into the
    // preloader's loop.
    try {
        PreLoadRewardedAd();
    } catch (const std::exception& error) {
        adsServiceLog()->error("PreLoadRewardedAd error:", error);
    }
}

bool AdsService::IsAdsSupported() const { return provider && provider->IsEnabled(); }

bool AdsService::IsRewardedVideoPreloaded() const {
    // Without a host nothing hides the buttons, so the answer rests on the provider alone.
    // IsAdsSupported comes before the last call because it also proves that the provider is not
    // null.
    return !(host && host->HideAdsButtons()) && IsAdsSupported() && provider->IsRewardedVideoPreloaded();
}

bool AdsService::IsInterstitialVideoPreloaded() const { return provider && provider->IsInterstitialVideoPreloaded(); }

namespace {

// Null when the proxy, the app or the player is absent; callers test the result or rely on an
// earlier check that did.
Model::Players::Player* PlayerOf(const std::shared_ptr<Core::AppLifetime::AppProxy>& proxy) {
    Core::App* app = proxy ? proxy->app() : nullptr;
    return app ? app->player() : nullptr;
}

Model::GameData::LevelCond LevelCondOf(Model::Players::Player& player) {
    return player.progress.hotels.GetMaxAvailableHotel().levelCond();
}

}  // namespace

bool AdsService::IsAdsWatchingUnlocked() const {
    auto* player = PlayerOf(appProxy);
    return player && LevelCondOf(*player) >= Core::Constants::adsWatchLevelCond;
}

bool AdsService::IsAdsForUpgradeSpeedUpAvailable() const {
    // The order matters: IsAdsWatchingUnlocked is false without a player, so the dereference below
    // is reached only when there is one. The two checks that follow rely on the same order.
    return IsAdsWatchingUnlocked() && IsRewardedVideoPreloaded() &&
           PlayerOf(appProxy)->advWatch.upgrades.IsWatchLeft(Core::Utils::ServerTime::GetTimeUnixSeconds());
}

bool AdsService::IsAdsForDoubleRewardAvailable() const {
    return IsAdsWatchingUnlocked() && IsRewardedVideoPreloaded() &&
           PlayerOf(appProxy)->advWatch.doubleReward.IsWatchLeft(Core::Utils::ServerTime::GetTimeUnixSeconds());
}

bool AdsService::IsAdsForNoLivesPopupAvailable() const {
    return IsAdsWatchingUnlocked() && IsRewardedVideoPreloaded() &&
           PlayerOf(appProxy)->advWatch.noLives.IsWatchLeft(Core::Utils::ServerTime::GetTimeUnixSeconds());
}

bool AdsService::IsCinemaBtnVisible() const {
    return IsAdsWatchingUnlocked() && IsRewardedVideoPreloaded() && !PlayerOf(appProxy)->tracking.isPayer;
}

template <class ShowFn>
bool AdsService::Show(ShowFn&& show, OnResult onResult) {
    if (!provider) {
        if (onResult) onResult(false);
        return false;
    }
    if (host) host->ShowCover();
    // Read before the provider runs, because a provider may mute the music itself, as
    // FakeAdsProvider does; reading it later would record the muted state and leave the music off
    // after the advert.
    const bool musicWasOn = host && host->IsMusicEnabled();
    // One report per show: the provider's contract, held here too so that a
    // provider that breaks it can neither pay twice nor leave the cover up.
    auto reported = std::make_shared<bool>(false);
    std::weak_ptr<AdsServiceHost> weakHost = host;
    // The provider may keep this handler after the service is gone, so it captures no this and
    // holds the host weakly. The reported flag is shared because the handler is copied, and every
    // copy must see the first report.
    auto handler = [reported, weakHost, musicWasOn, onResult = std::move(onResult)](bool result) {
        if (*reported) {
            adsServiceLog()->error("a second result of one advert was dropped");
            return;
        }
        *reported = true;
        auto liveHost = weakHost.lock();
        if (liveHost) liveHost->EnableMusic(musicWasOn);
        // A callback that throws a standard exception is logged here, so the cover below is still
        // taken down.
        try {
            if (onResult) onResult(result);
        } catch (const std::exception& error) {
            adsServiceLog()->error("Result callback error:", error);
        }
        if (liveHost) liveHost->HideCover();
    };
    if (show(handler)) {
        // The provider may have reported inside show already. The handler has then restored the
        // music, and muting now would leave it off with no later report to turn it on.
        if (!*reported && host) host->EnableMusic(false);
        return true;
    }
    // A provider that refused has normally reported false itself; this covers one that did not, so
    // the cover never stays up after a refusal.
    if (!*reported) handler(false);
    return false;
}

bool AdsService::ShowRewardedVideo(AdRewardType type, OnResult onResult) {
    return Show([&](AdsProviders::AdResult handler) { return provider->ShowRewardedVideo(type, std::move(handler)); },
                std::move(onResult));
}

bool AdsService::ShowInterstitialVideo(AdInterstitialType type, OnResult onResult) {
    return Show([&](AdsProviders::AdResult handler) { return provider->ShowInterstitialVideo(type, std::move(handler)); },
                std::move(onResult));
}

Platform::Task<void> AdsService::ShowInterstitialIfNeed(AdInterstitialType type) {
    auto* player = PlayerOf(appProxy);
    // Player is tested first because the later conditions dereference it. A player exactly at the
    // minimum level condition passes.
    if (!player || LevelCondOf(*player) < Core::Constants::minInterstitialLevelCond || player->tracking.isPayer ||
        type != AdInterstitialType::levelWin || !IsInterstitialVideoPreloaded())
        co_return;
    // Shared with the callback, which may run after this coroutine's frame is gone. If the show is
    // refused, the flag is already true when the loop is reached and no frame is waited.
    auto done = std::make_shared<bool>(false);
    ShowInterstitialVideo(type, [done](bool) { *done = true; });
    while (!*done) co_await Platform::NextFrame();
}

void AdsService::PreLoadRewardedAd() {
    if (provider) provider->PreLoadRewardedAd();
}

void AdsService::SetUserId(const std::string& userId) {
    if (provider) provider->SetUserId(userId);
}

std::string AdsService::AdmGetAdsProviderName() const { return provider ? provider->Name() : std::string(); }

std::vector<std::string> AdsService::AdmGetUnitsStatus() const {
    return provider ? provider->AdmGetUnitsStatus() : std::vector<std::string>{};
}

void AdsService::AdmRemovePreloaded() {
    if (provider) provider->AdmRemovePreloaded();
}

void AdsService::ShowMediationDebugger() {
    if (provider) provider->AdmShowMediationDebugger();
}

}  // namespace Core::AppModule
