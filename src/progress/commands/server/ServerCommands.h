#pragma once
// Runs the orders of the game server's replies, each once: an order whose id the
// player has already executed is skipped, an unknown order is ignored.

#include <memory>

#include "progress/commands/Command.h"
#include "progress/commands/server/ServerCommandDto.h"
#include "progress/sync/ServerCommandRunner.h"

namespace Core::AppLifetime {
class AppProxy;
}
namespace Core::Utils {
class Log;
}

namespace Core::Commands {

class ServerCommands final : public Core::Managers::ServerCommandRunner {
public:
    explicit ServerCommands(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy) : appProxy(std::move(appProxy)) {}

    // The order and its mark run as one command through the command module; an
    // order that fails is not marked, and its error reaches the caller.
    void ParseAndExecute(const ServerCommandDto& dto);
    // The same for an order's JSON object text; an unreadable text throws.
    void ParseAndExecute(const std::string& commandJson) override;
    // None for a name the game does not know (a warning is logged). Conversion
    // failures of the arguments are errors.
    static std::unique_ptr<Command> DtoToCommand(const ServerCommandDto& dto);

    static const Core::Utils::Log& log();

private:
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
};

}  // namespace Core::Commands
