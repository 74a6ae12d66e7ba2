#pragma once
// The stored season-pass progress of one live event of the player.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

struct PlayerHappeningSeasonPassStateDto {
    std::optional<int32_t> tokens;  // in the current level
    std::optional<int32_t> level;   // reached
    std::optional<std::vector<int32_t>> collectedLevels;   // free reward taken
    std::optional<std::vector<int32_t>> collectedLevels2;  // gold reward taken
    std::optional<bool> hasGoldenTicket;
    std::optional<bool> goldenSafeCollected;
    std::optional<int64_t> lastStartScreenShownDate;      // Unix ms
    std::optional<int64_t> lastStartScreenOverShownDate;  // Unix ms
    std::optional<int32_t> discountShownCount;
    std::optional<int64_t> discountLastStartDate;  // Unix ms
    // Declared by the record but never written nor read.
    std::optional<int32_t> doubleWinShownCount;
    std::optional<int64_t> doubleWinLastStartDate;  // Unix ms
    std::optional<int64_t> lastOfferShownDate;      // Unix ms
    std::optional<std::string> lastBoughtOfferPackProductId;
    std::optional<bool> savedPlayerPayingStatus;

    // Nothing gained or shown yet: such a state is not stored.
    bool IsEmpty() const;

    bool operator==(const PlayerHappeningSeasonPassStateDto&) const = default;
};

HOTEL_JSON_DECLARE(PlayerHappeningSeasonPassStateDto)

}  // namespace Model::Players
