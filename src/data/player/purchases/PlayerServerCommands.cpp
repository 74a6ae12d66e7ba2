#include "data/player/purchases/PlayerServerCommands.h"

#include <algorithm>

#include "data/player/StoredJson.h"
#include "foundation/core/log/Requirements.h"

namespace Model::Players {

HOTEL_STORED_JSON_RECORD(ServerCommandsDto, executed)

}  // namespace Model::Players

namespace Model::Players::SubStates {

bool PlayerServerCommands::IsExecuted(std::string_view commandId) const {
    return std::find(executed.begin(), executed.end(), commandId) != executed.end();
}

void PlayerServerCommands::Add(std::string commandId) {
    Core::Utils::Requirements::FalseOrFail(IsExecuted(commandId), "Already executed this command");
    while (executed.size() >= KeepLastCommands) executed.erase(executed.begin());
    executed.push_back(std::move(commandId));
}

std::optional<ServerCommandsDto> PlayerServerCommands::ToDto() const {
    if (executed.empty()) return std::nullopt;
    return ServerCommandsDto{executed};
}

}  // namespace Model::Players::SubStates
