/*
 * Gives commands references instead of pointers that may be null: a missing player is an error,
 * while missing shortcuts are built on first use.
 */
#include "progress/commands/AppAccess.h"

#include <memory>

#include "common/App.h"
#include "common/AppProxy.h"
#include "foundation/core/log/Errors.h"
#include "progress/shortcuts/GoldenTicketSource.h"
#include "progress/shortcuts/PlayerShortcuts.h"

namespace Core::Commands {

Model::Players::Player& PlayerOf(Core::App& app) {
    Model::Players::Player* player = app.player();
    if (!player) throw Core::Utils::NullReferenceError("The player is not loaded");
    return *player;
}

Core::AppModule::PlayerShortcuts& ShortcutsOf(Core::App& app) {
    if (!app.shortcuts) {
        // The new shortcuts are stored in the app, so later calls return the same object; they and
        // the season-pass ticket share one proxy.
        auto appProxy = std::make_shared<Core::AppLifetime::AppProxyImpl>(&app);
        app.shortcuts = std::make_shared<Core::AppModule::PlayerShortcuts>(appProxy, app.playerProxy,
                                                                           Core::AppModule::RunningSeasonPassTicket(appProxy));
    }
    return *app.shortcuts;
}

}  // namespace Core::Commands
