#pragma once
// The stored rate-us state: only `rated` is written and read; the other members
// are older ones, kept so their names stay reserved.

#include <cstdint>
#include <optional>

#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

struct RateUsDto {
    std::optional<int64_t> lastDelayTime;
    std::optional<int32_t> delayedTimes;
    std::optional<bool> rated;
    std::optional<int32_t> prevLevel;

    bool operator==(const RateUsDto&) const = default;
};

HOTEL_JSON_DECLARE(RateUsDto)

}  // namespace Model::Players
