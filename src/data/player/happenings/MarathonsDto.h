#pragma once
// The stored marathon leagues and joined marathons.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

struct PersistentMarathonDto {
    int32_t kind = 0;
    int32_t leagueNum = 0;
    std::optional<bool> isKing;  // true or absent

    bool operator==(const PersistentMarathonDto&) const = default;
};

struct ActiveMarathonDto {
    int32_t id = 0;
    std::optional<std::string> groupId;
    std::optional<int32_t> score;                 // absent when 0
    std::optional<int32_t> personalGoalRewarded;  // absent when 0
    std::optional<int64_t> deleteOn;              // Unix s; absent when 0

    bool operator==(const ActiveMarathonDto&) const = default;
};

// Always written; each list absent when it has no entry at all.
struct MarathonsDto {
    std::optional<std::vector<PersistentMarathonDto>> persistent;
    std::optional<std::vector<ActiveMarathonDto>> active;

    bool operator==(const MarathonsDto&) const = default;
};

HOTEL_JSON_DECLARE(PersistentMarathonDto)
HOTEL_JSON_DECLARE(ActiveMarathonDto)
HOTEL_JSON_DECLARE(MarathonsDto)

}  // namespace Model::Players
