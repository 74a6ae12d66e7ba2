/*
 * Plays both kinds of show as a popup through one private Show, which mutes the music, asks the
 * presenter and passes the answer on as the result.
 */
#include "services/ads/FakeAdsProvider.h"

#include "foundation/core/platform/Platform.h"

namespace Core::AppModule::AdsProviders {

FakeAdsProvider::FakeAdsProvider(std::shared_ptr<FakeAdsPresenter> shower)
    : FakeAdsProvider(std::move(shower), Core::Managers::Platform::isDev && !Core::Managers::Platform::isWsa) {}

FakeAdsProvider::FakeAdsProvider(std::shared_ptr<FakeAdsPresenter> shower, bool enabled)
    : fakeAdsEnabled(enabled), presenter(std::move(shower)) {}

bool FakeAdsProvider::ShowRewardedVideo(AdRewardType, AdResult onResult) {
    return Show(rewardedText, FakeAdsPresenter::Buttons::yesNo, std::move(onResult));
}

bool FakeAdsProvider::ShowInterstitialVideo(AdInterstitialType, AdResult onResult) {
    return Show(interstitialText, FakeAdsPresenter::Buttons::continueOnly, std::move(onResult));
}

bool FakeAdsProvider::Show(const char* text, FakeAdsPresenter::Buttons buttons, AdResult onResult) {
    // The public switch is read at each show, so flipping it affects the next show and not a popup
    // already open.
    if (!fakeAdsEnabled || !presenter) {
        if (onResult) onResult(false);
        return false;
    }
    // Saved so that music the player had already turned off stays off after the popup.
    const bool musicWasOn = presenter->IsMusicEnabled();
    presenter->EnableMusic(false);
    // The presenter may store the callback, and a strong pointer inside it would then keep the
    // presenter alive through itself. If the presenter is gone, the result is still delivered.
    std::weak_ptr<FakeAdsPresenter> weak = presenter;
    presenter->Ask(text, buttons, [weak, musicWasOn, onResult = std::move(onResult)](bool answer) {
        if (auto live = weak.lock()) live->EnableMusic(musicWasOn);
        if (onResult) onResult(answer);
    });
    return true;
}

}  // namespace Core::AppModule::AdsProviders
