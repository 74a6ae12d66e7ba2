/*
 * Builds an upgrade's state from its table entry and an optional stored record, and turns it back
 * into a record only when it differs from the starting state.
 */
#include "data/player/hotels/PlayerUpgrade.h"

#include <algorithm>

#include "data/tables/Upgrades.h"

namespace Model::Players::SubStates {

PlayerUpgrade::PlayerUpgrade(UpgradeId upgradeId, const UpgradeDto* dto)
    : meta(&Model::GameData::Upgrades::Get(upgradeId)) {
    tier = std::max(meta->minTier, dto ? dto->tier : 0);
    // Falls back to the tier already raised to minTier, so tier has to be set first; this restores
    // a visualTier that ToDto left out as equal.
    visualTier = std::max(meta->minTier, dto && dto->visualTier ? *dto->visualTier : tier);
    if (dto && dto->deliveryTime) deliveryTime = std::chrono::sys_seconds(std::chrono::seconds(*dto->deliveryTime));
}

std::optional<UpgradeDto> PlayerUpgrade::ToDto() const {
    if (IsEmpty()) return std::nullopt;
    UpgradeDto dto;
    dto.id = ToString(upgradeId());
    dto.tier = tier;
    if (deliveryTime) dto.deliveryTime = deliveryTime->time_since_epoch().count();
    if (visualTier != tier) dto.visualTier = visualTier;
    return dto;
}

}  // namespace Model::Players::SubStates
