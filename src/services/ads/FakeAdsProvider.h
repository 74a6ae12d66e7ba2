#pragma once
// The stand-in advert network: instead of an advert, a text popup asks whether the
// reward was earned (Yes, No) or says that an interstitial played (Continue). It
// serves where no advert network is built in; a developer build enables it, the
// admin panel switches it.

#include <functional>
#include <memory>
#include <string>

#include "services/ads/AdsProvider.h"

namespace Core::AppModule::AdsProviders {

// What the stand-in asks of the interface: its popup and the music switch.
class FakeAdsPresenter {
public:
    enum class Buttons { yesNo, continueOnly };
    virtual ~FakeAdsPresenter() = default;
    // answer(true) for Yes or Continue, answer(false) for No or a popup that closed
    // without a button; exactly once.
    virtual void Ask(const std::string& text, Buttons buttons, std::function<void(bool)> answer) = 0;
    virtual bool IsMusicEnabled() const = 0;
    virtual void EnableMusic(bool enabled) = 0;
};

class FakeAdsProvider final : public AdsProvider {
public:
    static constexpr const char* rewardedText = "[EDITOR ONLY]\nFake rewarded video. \n Reward?";
    static constexpr const char* interstitialText = "[EDITOR ONLY]\nFake interstitial video.";

    // Enabled by default on a developer build that is not the desktop store's.
    explicit FakeAdsProvider(std::shared_ptr<FakeAdsPresenter> presenter);
    FakeAdsProvider(std::shared_ptr<FakeAdsPresenter> presenter, bool enabled);

    bool fakeAdsEnabled = false;

    bool IsRewardedVideoPreloaded() const override { return fakeAdsEnabled; }
    bool IsInterstitialVideoPreloaded() const override { return fakeAdsEnabled; }
    bool IsEnabled() const override { return fakeAdsEnabled; }
    void Init() override {}
    void SetUserId(const std::string&) override {}
    void PreLoadRewardedAd() override {}
    bool ShowRewardedVideo(AdRewardType type, AdResult onResult) override;
    bool ShowInterstitialVideo(AdInterstitialType type, AdResult onResult) override;
    std::vector<std::string> AdmGetUnitsStatus() const override { return {}; }
    void AdmRemovePreloaded() override {}
    void AdmShowMediationDebugger() override {}
    std::string Name() const override { return "FakeAdsProvider"; }

private:
    bool Show(const char* text, FakeAdsPresenter::Buttons buttons, AdResult onResult);
    std::shared_ptr<FakeAdsPresenter> presenter;
};

}  // namespace Core::AppModule::AdsProviders
