#pragma once
// An advert network for the popups' tests: a rewarded video is ready (while `ready`),
// each show is recorded by its reward type, and the video answers when the test calls
// Answer. QuietHost is the advert service's host with no cover and no music.

#include <string>
#include <utility>
#include <vector>

#include "services/ads/AdsProvider.h"
#include "services/ads/AdsService.h"

class HeldAdverts final : public Core::AppModule::AdsProviders::AdsProvider {
public:
    bool IsRewardedVideoPreloaded() const override { return ready; }
    bool IsInterstitialVideoPreloaded() const override { return false; }
    bool IsEnabled() const override { return true; }
    void Init() override {}
    void SetUserId(const std::string&) override {}
    void PreLoadRewardedAd() override {}
    bool ShowRewardedVideo(Core::AppModule::AdRewardType type, Core::AppModule::AdsProviders::AdResult onResult) override {
        shownFor.push_back(type);
        pending = std::move(onResult);
        return true;
    }
    bool ShowInterstitialVideo(Core::AppModule::AdInterstitialType, Core::AppModule::AdsProviders::AdResult r) override {
        if (r) r(false);
        return false;
    }
    std::vector<std::string> AdmGetUnitsStatus() const override { return {}; }
    void AdmRemovePreloaded() override {}
    void AdmShowMediationDebugger() override {}
    std::string Name() const override { return "HeldAdverts"; }

    void Answer(bool rewarded) {
        auto result = std::move(pending);
        pending = nullptr;
        if (result) result(rewarded);
    }

    bool ready = true;
    std::vector<Core::AppModule::AdRewardType> shownFor;
    Core::AppModule::AdsProviders::AdResult pending;
};

struct QuietHost final : Core::AppModule::AdsServiceHost {
    void ShowCover() override {}
    void HideCover() override {}
    bool IsMusicEnabled() const override { return false; }
    void EnableMusic(bool) override {}
    bool HideAdsButtons() const override { return false; }
};
