/*
 * Puts the advert service together from a provider, the app proxy and a host through which the
 * service reaches the game's black cover and music. The host keeps the caller's button-hiding
 * callback and asks it again at each query, so the answer can change while the service lives.
 */
#include "ui/popups/ads/AdsServiceSetup.h"

#include "scene/audio/Sounds.h"
#include "services/ads/AdsService.h"
#include "services/ads/FakeAdsProvider.h"
#include "ui/popups/BlackScreens.h"
#include "ui/popups/ads/FakeAdvertPopups.h"

namespace View::Popups {

namespace {

class GameAdsHost final : public Core::AppModule::AdsServiceHost {
public:
    explicit GameAdsHost(std::function<bool()> hide) : hideAdsButtons(std::move(hide)) {}

    void ShowCover() override { BlackScreen::Show(); }
    void HideCover() override { BlackScreen::Hide(); }
    bool IsMusicEnabled() const override { return Core::Managers::Audio::Sounds::IsMusicEnabled(); }
    void EnableMusic(bool enabled) override { Core::Managers::Audio::Sounds::EnableMusic(enabled); }
    // An empty callback gives false, so a host made without one leaves the buttons showing.
    bool HideAdsButtons() const override { return hideAdsButtons && hideAdsButtons(); }

private:
    std::function<bool()> hideAdsButtons;
};

}  // namespace

// What hideAdsButtons captures must stay valid as long as the returned service can call it.
std::shared_ptr<Core::AppModule::AdsService> MakeAdsService(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy,
                                                            std::function<bool()> hideAdsButtons) {
    // The stand-in serves: this build carries no advert network.
    auto provider = std::make_shared<Core::AppModule::AdsProviders::FakeAdsProvider>(
        std::make_shared<FakeAdvertPopups>(), true);
    return std::make_shared<Core::AppModule::AdsService>(std::move(provider), std::move(appProxy),
                                                         std::make_shared<GameAdsHost>(std::move(hideAdsButtons)));
}

}  // namespace View::Popups
