#pragma once
// The stored ids of the last server commands executed, oldest first.

#include <string>
#include <vector>

#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

struct ServerCommandsDto {
    std::vector<std::string> executed;

    bool operator==(const ServerCommandsDto&) const = default;
};

HOTEL_JSON_DECLARE(ServerCommandsDto)

}  // namespace Model::Players
