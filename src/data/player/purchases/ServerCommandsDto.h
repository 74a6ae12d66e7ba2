#pragma once
// The stored ids of the server commands executed, oldest first, with the Unix
// seconds each was executed at (absent in files written before the times were kept).

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

struct ServerCommandsDto {
    std::vector<std::string> executed;
    std::optional<std::vector<int64_t>> executedTimes;

    bool operator==(const ServerCommandsDto&) const = default;
};

HOTEL_JSON_DECLARE(ServerCommandsDto)

}  // namespace Model::Players
