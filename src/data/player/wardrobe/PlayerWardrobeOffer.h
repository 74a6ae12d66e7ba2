#pragma once
// The wardrobe offer: whether it runs, when it was last activated and its packs.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "data/player/wardrobe/WardrobeOfferDto.h"

namespace Model::Players::SubStates {

class PlayerWardrobeOffer {
public:
    using DateTime = std::chrono::sys_time<std::chrono::milliseconds>;
    // The earliest representable time, 0001-01-01 00:00 UTC: never activated.
    static constexpr DateTime neverActivated{std::chrono::milliseconds(-62135596800000)};

    bool isActive = false;
    DateTime lastActivation = neverActivated;
    std::vector<std::string> lastOfferSkinsName;  // per pack, the suit it gives
    std::vector<int32_t> lastOfferBoostersId;     // per pack, its booster's item id
    int32_t lastOfferGemsCount = 0;               // the gems of each pack
    std::optional<int32_t> lastBoughtPackIndex;
    std::optional<std::string> productId;

    explicit PlayerWardrobeOffer(const std::optional<WardrobeOfferDto>& dto);

    WardrobeOfferDto ToDto() const;
};

}  // namespace Model::Players::SubStates
