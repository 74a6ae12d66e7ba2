#pragma once
// The stored advert-watch counters; a counter is absent while it is empty.

#include <cstdint>
#include <optional>

#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

// When written, both members are written, also a 0.
struct WatchCounterDto {
    std::optional<int32_t> advWatchCount;    // watches in the current period
    std::optional<int64_t> adsRefillTimeEnd;  // Unix s when the period ends

    bool operator==(const WatchCounterDto&) const = default;
};

struct AdvWatchDto {
    std::optional<WatchCounterDto> cinema;
    std::optional<WatchCounterDto> upgrades;
    std::optional<WatchCounterDto> doubleReward;
    std::optional<WatchCounterDto> noLives;

    bool operator==(const AdvWatchDto&) const = default;
};

HOTEL_JSON_DECLARE(WatchCounterDto)
HOTEL_JSON_DECLARE(AdvWatchDto)

}  // namespace Model::Players
