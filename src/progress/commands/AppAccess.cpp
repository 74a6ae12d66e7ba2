#include "progress/commands/AppAccess.h"

#include <memory>

#include "common/App.h"
#include "common/AppProxy.h"
#include "foundation/core/log/Errors.h"
#include "progress/shortcuts/PlayerShortcuts.h"

namespace Core::Commands {

Model::Players::Player& PlayerOf(Core::App& app) {
    Model::Players::Player* player = app.player();
    if (!player) throw Core::Utils::NullReferenceError("The player is not loaded");
    return *player;
}

Core::AppModule::PlayerShortcuts& ShortcutsOf(Core::App& app) {
    if (!app.shortcuts) {
        app.shortcuts = std::make_shared<Core::AppModule::PlayerShortcuts>(
            std::make_shared<Core::AppLifetime::AppProxyImpl>(&app), app.playerProxy);
    }
    return *app.shortcuts;
}

}  // namespace Core::Commands
