#pragma once
// The purchase flow of the game in the app scope: the test store (its purchase window
// is the test store popup, its ledger in the data folder) under the store's pay
// service, receipts checked by the game server the sync talks to, the server's
// crediting orders run by the app's server commands, and credited purchases reported
// to the social network and the attribution.

#include <memory>

namespace Core::AppLifetime {
class AppProxy;
}
namespace Core::Managers {
class ServerCommandRunner;
}
namespace Core::AppModule::Purchasing {
class PayControllerImpl;
}

namespace Core::AppLifetime {

std::shared_ptr<Core::AppModule::Purchasing::PayControllerImpl> MakeGamePayController(
    std::shared_ptr<AppProxy> appProxy, std::shared_ptr<Core::Managers::ServerCommandRunner> orders);

}  // namespace Core::AppLifetime
