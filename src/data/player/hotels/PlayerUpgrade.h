#pragma once
// The player's state of one upgrade of a hotel: the bought tier, a delivery on
// its way and the tier the hotel scene shows.

#include <chrono>
#include <cstdint>
#include <optional>

#include "data/player/ProgressDto.h"
#include "data/tables/UpgradeList.h"

namespace Model::Players::SubStates {

class PlayerUpgrade {
public:
    using UpgradeId = Model::GameData::UpgradeId;

    int32_t tier = 0;        // never below minTier
    int32_t visualTier = 0;  // never below minTier
    // While set, tier + 1 is bought and arrives then.
    std::optional<std::chrono::sys_seconds> deliveryTime;

    // The stored state, or none for a fresh one; the upgrade must have rows in
    // the upgrades table.
    PlayerUpgrade(UpgradeId upgradeId, const UpgradeDto* dto);

    const Model::GameData::UpgradeList& upgradeMeta() const { return *meta; }
    UpgradeId upgradeId() const { return meta->upgradeId; }
    int32_t minTier() const { return meta->minTier; }
    int32_t maxTier() const { return meta->maxTier; }
    // The upgrade level counted by achievements.
    int32_t dotLevel() const { return tier > 1 ? tier - 1 : 0; }

    const Model::GameData::Upgrade& GetCurrentTier() const { return meta->Get(tier); }
    bool IsDeliveryReady(std::chrono::sys_seconds now) const { return deliveryTime && *deliveryTime <= now; }
    void DoImmediateDeliveryIfWaiting(std::chrono::sys_seconds now) {
        if (deliveryTime) deliveryTime = now;
    }
    // At the starting tier, nothing on its way, shown as it is: not stored.
    bool IsEmpty() const { return tier <= meta->minTier && !deliveryTime && visualTier == tier; }
    // None when empty.
    std::optional<UpgradeDto> ToDto() const;

private:
    const Model::GameData::UpgradeList* meta;
};

}  // namespace Model::Players::SubStates
