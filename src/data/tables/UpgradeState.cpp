/*
 * Works out which hotel level, if any, the upgrade still waits for; an unknown id or tier fails in
 * the lookups.
 */
#include "data/tables/UpgradeState.h"

#include "data/tables/Upgrades.h"

namespace Model::GameData {

UpgradeState::UpgradeState(UpgradeId upgradeId, int32_t playerTier, std::optional<DateTime> deliveryTime,
                           int32_t hotelLevel)
    : upgradeId(upgradeId), tier(playerTier), deliveryTime(deliveryTime) {
    const UpgradeList& list = Upgrades::Get(upgradeId);
    maxTier = list.maxTier;
    const int32_t current = list.Get(tier).unlockAtLevel;
    if (hotelLevel < current) {
        unlockAtLevel = current;
    } else if (isMaxTier()) {
        unlockAtLevel = 0;
    } else {
        // If the next tier unlocks at 8, hotel level 5 gives 8 and level 8 gives 0.
        const int32_t next = list.Get(tier + 1).unlockAtLevel;
        unlockAtLevel = hotelLevel >= next ? 0 : next;
    }
}

}  // namespace Model::GameData
