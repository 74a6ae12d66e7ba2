/*
 * Works out what a speedup costs in gems, and how a price splits when the player is short of
 * coins.
 */
#include "ui/popups/upgrades/UpgradePrices.h"

#include <algorithm>
#include <cmath>

#include "ui/popups/level/NotEnoughCoinsPopup.h"

namespace View::Popups::UpgradePrices {

int32_t SpeedupGems(double m, bool tutorialFree) {
    if (m <= 0 || tutorialFree) return 0;
    if (m <= 1) return 1;
    if (m <= 5) return 2;
    if (m <= 15) return 3;
    if (m <= 30) return 5;
    // Each started 60 adds 5 gems: 31 costs 10 and 61 costs 15.
    return 5 * static_cast<int32_t>(std::ceil(m / 60)) + 5;
}

Payment ForCoinsHeld(int32_t coinCost, int32_t gemCost, int32_t coinsHeld) {
    if (coinsHeld >= coinCost) return {coinCost, gemCost};
    // A negative balance counts as zero, so the coin part is never negative.
    const int32_t held = std::max(0, coinsHeld);
    return {held, NotEnoughCoinsPopup::PriceFor(coinCost, gemCost, held).costGems};
}

}  // namespace View::Popups::UpgradePrices
