#include "progress/commands/CommandsModule.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"

namespace Core::Commands {

bool CommandsModule::CheckAndExecute(Command& command) {
    Core::App& app = appProxy();
    if (!command.Validate(app)) return false;
    command.Execute(app);
    return true;
}

void CommandsModule::ExecuteOrFail(Command& command) {
    if (!CheckAndExecute(command)) {
        throw Core::Utils::InvalidOperationError(fmt::format("Command {0} validation failed", command.ToString()));
    }
}

}  // namespace Core::Commands
