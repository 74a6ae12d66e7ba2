#pragma once
// The stored hotels: each opened hotel with its levels and the upgrades that
// are not at their starting state.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

struct UpgradeDto {
    std::string id;  // UpgradeId name
    int32_t tier = 0;
    std::optional<int64_t> deliveryTime;  // Unix s when tier + 1 arrives
    std::optional<int32_t> visualTier;    // only when it differs from tier

    bool operator==(const UpgradeDto&) const = default;
};

struct HotelDto {
    int32_t id = 0;
    int32_t level = 0;  // the next level to play, from 1
    std::optional<int32_t> chapterLevel;             // only when it differs from level
    std::optional<int64_t> lastEarningsCollectTime;  // Unix s
    std::optional<std::vector<UpgradeDto>> upgrades;
    std::optional<int32_t> currentLevelAttempt;  // only when 1 or more

    bool operator==(const HotelDto&) const = default;
};

struct ProgressDto {
    std::vector<HotelDto> hotels;

    bool operator==(const ProgressDto&) const = default;
};

HOTEL_JSON_DECLARE(UpgradeDto)
HOTEL_JSON_DECLARE(HotelDto)
HOTEL_JSON_DECLARE(ProgressDto)

}  // namespace Model::Players
