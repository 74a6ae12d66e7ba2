#pragma once
// The stand-in advert network's popups: the text message popup over everything, its
// Yes/No or Continue the advert's answer. A popup that ends without a button (its
// object gone with the scene, an error in it) answers as No, so the advert service's
// cover never stays up.

#include "services/ads/FakeAdsProvider.h"

namespace View::Popups {

class FakeAdvertPopups final : public Core::AppModule::AdsProviders::FakeAdsPresenter {
public:
    void Ask(const std::string& text, Buttons buttons, std::function<void(bool)> answer) override;
    bool IsMusicEnabled() const override;
    void EnableMusic(bool enabled) override;
};

}  // namespace View::Popups
