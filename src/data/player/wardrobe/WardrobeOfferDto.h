#pragma once
// The stored wardrobe offer; always written. The booster ids are integer item ids.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

struct WardrobeOfferDto {
    bool isActive = false;
    int64_t lastActivation = 0;  // Unix ms; -62135596800000 (0001-01-01) for never
    std::vector<std::string> lastOfferSkinsName;
    std::vector<int32_t> lastOfferBoostersId;
    int32_t lastOfferGemsCount = 0;
    std::optional<int32_t> lastBoughtPackIndex;
    std::optional<std::string> productId;

    bool operator==(const WardrobeOfferDto&) const = default;
};

HOTEL_JSON_DECLARE(WardrobeOfferDto)

}  // namespace Model::Players
