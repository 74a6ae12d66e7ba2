#pragma once
// The game's runner of the server's orders: the sync manager hands each order's
// JSON text here, and the server-command module runs it once, by its id, through
// the command module (so it is saved with its executed mark).

#include <memory>
#include <string>

#include "progress/sync/ServerCommandRunner.h"

namespace Core::Commands {
class ServerCommands;
}

namespace Core::AppLifetime {

class AppServerCommands final : public Core::Managers::ServerCommandRunner {
public:
    explicit AppServerCommands(std::shared_ptr<Core::Commands::ServerCommands> serverCommands)
        : serverCommands(std::move(serverCommands)) {}

    // Text that is no JSON object, or an order of the wrong shape, throws.
    void ParseAndExecute(const std::string& commandJson) override;

private:
    std::shared_ptr<Core::Commands::ServerCommands> serverCommands;
};

}  // namespace Core::AppLifetime
