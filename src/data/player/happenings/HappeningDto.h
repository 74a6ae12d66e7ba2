#pragma once
// The stored live-event records of the player.

#include <cstdint>
#include <optional>
#include <vector>

#include "data/player/happenings/PlayerHappeningCascadeStateDto.h"
#include "data/player/happenings/PlayerHappeningSeasonPassStateDto.h"
#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

struct HappeningDto {
    int32_t id = 0;
    int64_t activated = 0;                     // Unix ms
    std::optional<int64_t> lastPopupShownDate;  // Unix s
    std::optional<int32_t> lastPopupState;
    std::optional<bool> forcePassed;  // true or absent
    std::optional<bool> finished;     // true or absent
    std::optional<PlayerHappeningSeasonPassStateDto> seasonPass;  // absent while empty
    std::optional<PlayerHappeningCascadeStateDto> cascade;        // always written

    bool operator==(const HappeningDto&) const = default;
};

// Always written, with an empty list when there is no event.
struct HappeningsDto {
    std::vector<HappeningDto> happenings;

    bool operator==(const HappeningsDto&) const = default;
};

HOTEL_JSON_DECLARE(HappeningDto)
HOTEL_JSON_DECLARE(HappeningsDto)

}  // namespace Model::Players
