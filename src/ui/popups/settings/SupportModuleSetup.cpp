/*
 * Assembles the support module from callbacks, so that the module itself needs no knowledge of the
 * screens, the UI task queue or the sync service. The screen callbacks keep the app proxy and look
 * up the main controller each time they are called, so they follow its current state. The support
 * library is built later by InstallStandIn, which the module receives as a function.
 */
#include "ui/popups/settings/SupportModuleSetup.h"

#include <nlohmann/json.hpp>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Constants.h"
#include "common/Main.h"
#include "foundation/engine/Interacts.h"
#include "progress/sync/AuthDtos.h"
#include "progress/sync/SyncProgressManager.h"
#include "progress/sync/SyncService.h"
#include "services/support/HelpshiftModule.h"
#include "services/support/SupportDeskStandIn.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/framework/tasks/UITaskTools.h"
#include "ui/popups/settings/HelpshiftInfoPopup.h"

namespace View::Popups::Settings {
namespace {

using Core::AppModule::Helpshift::HelpshiftModule;

// Any missing link, be it the proxy, the app or its main controller, gives null, so callers have a
// single check to make.
Core::Main* MainOf(const std::shared_ptr<Core::AppLifetime::AppProxy>& appProxy) {
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    return app ? app->main() : nullptr;
}

std::shared_ptr<Core::AppModule::Helpshift::SupportLibrary> InstallStandIn() {
    // The game server the player was loaded from, and the authentication it issued.
    const auto manager = Core::Managers::SyncProgressManager::instance();
    std::shared_ptr<Core::Managers::Network::SyncService> sync = manager ? manager->service() : nullptr;
    // The sync service's own address wins; the constant is used when there is no manager, no
    // service or an empty address. The choice is made once, at installation.
    const std::string server = sync && !sync->BaseUrl().empty() ? sync->BaseUrl() : Core::Constants::gameServerBaseUrl();
    return std::make_shared<Core::AppModule::Helpshift::SupportDeskStandIn>(
        server + "/api/v1/support/unread", server + "/api/v1/support/read", [sync] {
            // The authentication is read at each request instead of being copied at installation,
            // so a later change is picked up. Without one the result is a null JSON value. The
            // captured shared pointer keeps the service alive as long as the callback.
            const auto* auth = sync && sync->Auth() ? &*sync->Auth() : nullptr;
            return auth ? nlohmann::json(*auth) : nlohmann::json();
        });
}

}  // namespace

std::shared_ptr<HelpshiftModule> MakeSupportModule(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy,
                                                   Core::AppModule::AppSignals& signals) {
    HelpshiftModule::Screens screens;
    // The routine pass runs only while the tutorial is idle and no routine chain runs.
    screens.hotelViewIdle = [appProxy] {
        Core::Main* main = MainOf(appProxy);
        return main && main->hasHotelViewScreen();
    };
    screens.openInfoPopup = [appProxy]() -> std::optional<Platform::Task<void>> {
        Core::Main* main = MainOf(appProxy);
        // No main controller means no queue to show the popup on, and the empty result tells the
        // module that nothing was opened.
        if (!main) return std::nullopt;
        const Core::UI::UITaskPtr task = HelpshiftInfoPopup::Create().Init(main->app()).task();
        Core::Utils::Engine::Interacts::Enable(Core::Utils::Engine::InteractContext::appRoutines);
        // Waiting first: the popup may finish inside its own start.
        Platform::Task<void> left = Core::UI::UITaskTools::ToTaskOnFinish(task);
        main->taskManager().Enqueue(task);
        return left;
    };
    // The proxy is moved only now, after both callbacks above have taken their own copies; moving
    // it earlier would leave them with an empty pointer.
    auto module = std::make_shared<HelpshiftModule>(std::move(appProxy), std::move(screens));
    module->Connect(signals, InstallStandIn);
    return module;
}

}  // namespace View::Popups::Settings
