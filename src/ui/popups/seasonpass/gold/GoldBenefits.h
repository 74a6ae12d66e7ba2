#pragma once
// What the golden ticket's gold rows hold over a whole pass, as the gold screen
// counts it: gift boxes (rows of several rewards), boosters (one per reward), minutes
// of unlimited lives and coins.

#include <cstdint>
#include <vector>

namespace Model::Happenings {
struct SeasonPassLevel;
}

namespace View::Popups::SeasonPass {

struct GoldBenefits {
    int32_t giftBoxes = 0;
    int32_t boosters = 0;
    int32_t livesMinutes = 0;
    int32_t coins = 0;
    bool hasCoins = false;
    bool operator==(const GoldBenefits&) const = default;
};

GoldBenefits CountGoldBenefits(const std::vector<Model::Happenings::SeasonPassLevel>& levels);

}  // namespace View::Popups::SeasonPass
