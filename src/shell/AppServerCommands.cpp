/*
 * Turns the text of one server order into a command record and passes it on, or throws before
 * anything runs.
 */
#include "shell/AppServerCommands.h"

#include <nlohmann/json.hpp>

#include "foundation/core/log/Errors.h"
#include "platform/json/BoundedJson.h"
#include "progress/commands/server/ServerCommandDto.h"
#include "progress/commands/server/ServerCommands.h"

namespace Core::AppLifetime {

void AppServerCommands::ParseAndExecute(const std::string& commandJson) {
    const auto json = ::Platform::ParseBoundedJsonOrDiscarded<nlohmann::ordered_json>(commandJson);
    // Valid JSON of another kind, such as [1] or 5, is refused here too.
    if (json.is_discarded() || !json.is_object())
        throw Core::Utils::InvalidOperationError("A server order is no JSON object");
    serverCommands->ParseAndExecute(Core::Commands::ServerCommandDto::FromJson(json));
}

}  // namespace Core::AppLifetime
