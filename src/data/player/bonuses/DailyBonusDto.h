#pragma once
// The stored daily bonus; each member absent when 0.

#include <cstdint>
#include <optional>

#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

struct DailyBonusDto {
    std::optional<int32_t> lastDayNum;         // 1 to 5
    std::optional<int64_t> lastRewardTimeSec;  // Unix s

    bool operator==(const DailyBonusDto&) const = default;
};

HOTEL_JSON_DECLARE(DailyBonusDto)

}  // namespace Model::Players
