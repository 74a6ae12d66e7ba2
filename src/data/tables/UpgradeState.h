#pragma once
// What the upgrades popup shows of one upgrade of the current hotel.

#include <chrono>
#include <cstdint>
#include <optional>

#include "data/tables/Upgrade.h"

namespace Model::GameData {

class UpgradeState {
public:
    using DateTime = std::chrono::sys_seconds;

    UpgradeId upgradeId{};
    int32_t tier = 0;
    int32_t maxTier = 0;
    // The hotel level still to reach before the next step; 0 when nothing is locked.
    int32_t unlockAtLevel = 0;
    // When the bought tier arrives; empty when nothing is on its way.
    std::optional<DateTime> deliveryTime;

    // From the player's state of the upgrade in the current hotel: its tier,
    // its delivery time and the hotel's level counter.
    UpgradeState(UpgradeId upgradeId, int32_t playerTier, std::optional<DateTime> deliveryTime, int32_t hotelLevel);
    // From the player's current hotel (its `level` and its state of the upgrade,
    // with `tier` and `deliveryTime`); a hotel without the upgrade fails.
    template <typename PlayerHotel>
    UpgradeState(const PlayerHotel& playerHotel, UpgradeId upgradeId)
        : UpgradeState(upgradeId, playerHotel.upgrades.at(upgradeId).tier,
                       playerHotel.upgrades.at(upgradeId).deliveryTime, playerHotel.level) {}

    bool isMaxTier() const { return tier >= maxTier; }
    bool isLocked() const { return unlockAtLevel != 0; }
    // The tutorial lets the player speed up the first sandwich maker for free.
    bool isTutorialFreeSpeedup() const { return upgradeId == UpgradeId::esSandwichMaker && tier == 0; }
};

}  // namespace Model::GameData
