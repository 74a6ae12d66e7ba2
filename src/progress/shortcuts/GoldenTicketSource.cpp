/*
 * Builds a callable that looks the season pass up afresh by the server clock, so a pass that
 * starts or ends needs no notice here. The callable shares ownership of the proxy.
 */
#include "progress/shortcuts/GoldenTicketSource.h"

#include "common/App.h"
#include "common/AppProxy.h"
#include "data/player/happenings/PlayerHappening.h"
#include "events/HappeningModule.h"
#include "foundation/core/ServerTime.h"

namespace Core::AppModule {

PlayerShortcuts::GoldenTicketSource RunningSeasonPassTicket(std::shared_ptr<AppLifetime::AppProxy> appProxy) {
    return [appProxy = std::move(appProxy)] {
        Core::App* app = appProxy ? appProxy->app() : nullptr;
        if (!app || !app->happeningModule || !app->player()) return false;
        const auto pass = app->happeningModule->GetFirstActiveEventMetaByType(
            Model::Happenings::HappeningType::seasonPass, Core::Utils::ServerTime::GetTimeUnixSeconds());
        // A running pass that has no state yet counts as no ticket.
        return pass && pass->state && pass->state->seasonPass.hasGoldenTicket();
    };
}

}  // namespace Core::AppModule
