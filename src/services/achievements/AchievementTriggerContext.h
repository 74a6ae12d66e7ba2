#pragma once
// Facts sent with an achievement trigger; each trigger fills the ones it knows.

#include <cstdint>
#include <optional>

#include "common/ItemId.h"
#include "common/UpgradeId.h"

namespace Model::AchievementsModel {

class AchievementTriggerContext {
public:
    std::optional<int32_t> loosedGuestsCount;
    std::optional<bool> areCheckinablesClean;
    std::optional<bool> isItemDropped;
    std::optional<int32_t> earnedCoins;
    std::optional<int32_t> likesCount;
    std::optional<int32_t> smilesCount;
    std::optional<int32_t> roomColorMatched;
    std::optional<int64_t> currTime;  // Unix seconds
    std::optional<bool> hasHat;
    std::optional<int32_t> fireplaceFiredSeconds;
    std::optional<Model::Director::ItemId> itemId;
    std::optional<Model::Director::Upgrades::UpgradeId> upgradeId;
    // The guest's special order, by its value in the level's plans.
    std::optional<int32_t> guestSpecialOrder;
};

}  // namespace Model::AchievementsModel
