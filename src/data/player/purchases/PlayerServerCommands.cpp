/*
 * Remembers which server commands have run, so that one still listed is refused a second time. Ids
 * and their times sit in two lists matched by index, so a change to one has to be made to the
 * other. Add checks for a repeat, drops expired entries from the front and then appends the new
 * one at the end.
 */
#include "data/player/purchases/PlayerServerCommands.h"

#include <algorithm>

#include "data/player/StoredJson.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Requirements.h"

namespace Model::Players {

HOTEL_STORED_JSON_RECORD(ServerCommandsDto, executed, executedTimes)

}  // namespace Model::Players

namespace Model::Players::SubStates {

bool PlayerServerCommands::IsExecuted(std::string_view commandId) const {
    return std::find(executed.begin(), executed.end(), commandId) != executed.end();
}

PlayerServerCommands::PlayerServerCommands(const std::optional<ServerCommandsDto>& dto) {
    if (!dto) return;
    executed = dto->executed;
    const int64_t now = Core::Utils::ServerTime::GetTimeUnixSeconds();
    // Entries without a stored time count as run now and so are kept for a full period from this
    // load; a shorter time list overwrites only its own positions.
    executedTimes.assign(executed.size(), now);
    if (!dto->executedTimes) return;
    for (size_t i = 0; i < executed.size() && i < dto->executedTimes->size(); ++i) {
        executedTimes[i] = (*dto->executedTimes)[i];
    }
}

void PlayerServerCommands::Add(std::string commandId, int64_t now) {
    // Checked before expired entries are dropped, so an id past its time but still listed is
    // refused too.
    Core::Utils::Requirements::FalseOrFail(IsExecuted(commandId), "Already executed this command");
    size_t expired = 0;
    while (expired < executed.size() && now - executedTimes[expired] > keepSeconds) ++expired;
    executed.erase(executed.begin(), executed.begin() + static_cast<std::ptrdiff_t>(expired));
    executedTimes.erase(executedTimes.begin(), executedTimes.begin() + static_cast<std::ptrdiff_t>(expired));
    executed.push_back(std::move(commandId));
    executedTimes.push_back(now);
}

void PlayerServerCommands::Add(std::string commandId) {
    Add(std::move(commandId), Core::Utils::ServerTime::GetTimeUnixSeconds());
}

std::optional<ServerCommandsDto> PlayerServerCommands::ToDto() const {
    if (executed.empty()) return std::nullopt;
    return ServerCommandsDto{executed, executedTimes};
}

}  // namespace Model::Players::SubStates
