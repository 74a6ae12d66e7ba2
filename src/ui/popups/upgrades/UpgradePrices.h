#pragma once
// What the upgrades popup charges: gems for speeding a delivery up, and the split of
// a tier's price between the coins the player holds and gems when the coins fall short.

#include <cstdint>

namespace View::Popups::UpgradePrices {

// Gems for the remaining minutes of a delivery: nothing once it is due or while the
// tutorial's first sandwich maker is free, then 1, 2, 3 and 5 gems up to 1, 5, 15 and
// 30 minutes, and above that 5 gems per started hour plus 5.
int32_t SpeedupGems(double remainingMinutes, bool tutorialFree);

struct Payment {
    int32_t coins = 0;
    int32_t gems = 0;
    bool operator==(const Payment&) const = default;
};

// The payment for a tier costing coinCost and gemCost, from the coins the player holds
// at the moment of paying: the coins when they cover it, else every coin held and a gem
// for each 70 coins missing (rounded up) on top of the tier's gems.
Payment ForCoinsHeld(int32_t coinCost, int32_t gemCost, int32_t coinsHeld);

}  // namespace View::Popups::UpgradePrices
