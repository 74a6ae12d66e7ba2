#pragma once
// The game's customer support: the support module over the support desk's stand-in
// (the unread count of the game server the player was loaded from, asked with the
// authentication it issued), installed at the first hotel ready; its info popup
// queued on the main controller's UI task queue while the hotel view is shown.

#include <memory>

namespace Core::AppLifetime {
class AppProxy;
}
namespace Core::AppModule {
class AppSignals;
}
namespace Core::AppModule::Helpshift {
class HelpshiftModule;
}

namespace View::Popups::Settings {

std::shared_ptr<Core::AppModule::Helpshift::HelpshiftModule> MakeSupportModule(
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, Core::AppModule::AppSignals& signals);

}  // namespace View::Popups::Settings
