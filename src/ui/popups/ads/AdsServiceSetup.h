#pragma once
// The advert service as the game builds it: the stand-in provider with its popups
// (no advert network is built in), the black cover, the music and the tutorial's
// hiding of the advert buttons. The app scope registers what it returns as
// App::adsService.

#include <functional>
#include <memory>

namespace Core::AppLifetime {
class AppProxy;
}
namespace Core::AppModule {
class AdsService;
}

namespace View::Popups {

std::shared_ptr<Core::AppModule::AdsService> MakeAdsService(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy,
                                                            std::function<bool()> hideAdsButtons);

}  // namespace View::Popups
