#pragma once
// The server commands already executed, so none runs twice.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "data/player/purchases/ServerCommandsDto.h"

namespace Model::Players::SubStates {

class PlayerServerCommands {
public:
    static constexpr size_t KeepLastCommands = 10;

    std::vector<std::string> executed;  // oldest first

    explicit PlayerServerCommands(const std::optional<ServerCommandsDto>& dto) {
        if (dto) executed = dto->executed;
    }

    bool IsExecuted(std::string_view commandId) const;
    // Fails with "Already executed this command"; keeps the last ten ids, so an
    // older one may run again.
    void Add(std::string commandId);
    // None when the list is empty.
    std::optional<ServerCommandsDto> ToDto() const;
};

}  // namespace Model::Players::SubStates
