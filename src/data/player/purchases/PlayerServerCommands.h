#pragma once
// The server commands already executed, so none runs twice. Each id is kept for
// 30 days after it ran, however many orders follow: an order the server sends
// again within that time is recognised.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/purchases/ServerCommandsDto.h"

namespace Model::Players::SubStates {

class PlayerServerCommands {
public:
    static constexpr int64_t keepSeconds = 30LL * 24 * 3600;

    std::vector<std::string> executed;   // oldest first
    std::vector<int64_t> executedTimes;  // Unix s, by id

    // Ids stored without a time count from the server's current time.
    explicit PlayerServerCommands(const std::optional<ServerCommandsDto>& dto);

    bool IsExecuted(std::string_view commandId) const;
    // Fails with "Already executed this command". Forgets the ids older than
    // keepSeconds at now (Unix s).
    void Add(std::string commandId, int64_t now);
    void Add(std::string commandId);
    // None when the list is empty.
    std::optional<ServerCommandsDto> ToDto() const;
};

}  // namespace Model::Players::SubStates
