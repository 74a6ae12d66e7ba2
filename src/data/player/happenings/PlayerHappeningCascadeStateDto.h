#pragma once
// The stored cascade progress of one live event of the player; every event
// record carries one.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

// Rewards of one cascade slot not yet given to the player.
struct CascadeItemDto {
    int32_t cascadeSlotId = 0;
    std::vector<std::string> playerItemIds;  // PlayerItemId names
    std::vector<int32_t> amounts;            // in the order of the names

    bool operator==(const CascadeItemDto&) const = default;
};

struct PlayerHappeningCascadeStateDto {
    int32_t currentSlotId = 0;
    std::optional<int32_t> lastCollectedTargetCount;
    int32_t lastSavedTargetCount = 0;
    std::optional<int64_t> lastStartPopupShownDate;  // Unix ms
    std::vector<CascadeItemDto> notAppliedRewards;

    bool operator==(const PlayerHappeningCascadeStateDto&) const = default;
};

HOTEL_JSON_DECLARE(CascadeItemDto)
HOTEL_JSON_DECLARE(PlayerHappeningCascadeStateDto)

}  // namespace Model::Players
