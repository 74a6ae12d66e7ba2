#pragma once
// The stored ad reel; absent while the reel is empty.

#include <cstdint>
#include <optional>
#include <vector>

#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

struct AdvReelDto {
    std::optional<int64_t> lastActivation;  // Unix ms
    std::optional<int64_t> lastCooldown;    // Unix ms
    std::optional<int32_t> currentSlotId;   // always written, also 0
    bool isPopupOnceShown = false;
    std::optional<std::vector<int32_t>> itemId;     // integer PlayerItemId values, by slot
    std::optional<std::vector<int32_t>> itemCount;  // in the same order
    int32_t giftsReceived = 0;
    int32_t giftsApplied = 0;

    bool operator==(const AdvReelDto&) const = default;
};

HOTEL_JSON_DECLARE(AdvReelDto)

}  // namespace Model::Players
