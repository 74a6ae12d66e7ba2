/*
 * Carries what is known about one event to whoever judges achievement progress, as plain optional
 * values without any logic. An absent value means "not told" and differs from 0 or false, so a
 * reader has to test for presence before using one.
 */
#pragma once
// Facts sent with an achievement trigger; each trigger fills the ones it knows, the
// others stay absent.

#include <cstdint>
#include <optional>

#include "common/ItemId.h"
#include "common/UpgradeId.h"

namespace Model::AchievementsModel {

class AchievementTriggerContext {
public:
    // Leaves every fact absent, for a trigger that sets just the fields it knows.
    AchievementTriggerContext() = default;
    // The parameters come in another order than the fields: the first is `loosedGuestsCount`, the
    // first field `roomColorMatched`. Many neighbours share the type std::optional<int32_t>, so
    // two swapped arguments still compile; check each position against this list.
    AchievementTriggerContext(std::optional<int32_t> loosedGuestsCount, std::optional<int32_t> upgradeCrystalCost,
                              std::optional<int32_t> upgradeCoinsCost, std::optional<bool> areCheckinablesClean,
                              std::optional<bool> isItemDropped, std::optional<Model::Director::ItemId> itemId,
                              std::optional<int32_t> earnedCoins, std::optional<int32_t> hotelId,
                              std::optional<int32_t> likesCount, std::optional<int32_t> smilesCount,
                              std::optional<int32_t> roomColorMatched, std::optional<int32_t> fireplaceFiredSeconds,
                              std::optional<int64_t> currTime, std::optional<bool> hasHat,
                              std::optional<int32_t> guestSpecialOrder,
                              std::optional<Model::Director::Upgrades::UpgradeId> upgradeId)
        : roomColorMatched(roomColorMatched),
          fireplaceFiredSeconds(fireplaceFiredSeconds),
          currTime(currTime),
          likesCount(likesCount),
          smilesCount(smilesCount),
          loosedGuestsCount(loosedGuestsCount),
          isItemDropped(isItemDropped),
          areCheckinablesClean(areCheckinablesClean),
          upgradeCrystalCost(upgradeCrystalCost),
          upgradeCoinsCost(upgradeCoinsCost),
          hotelId(hotelId),
          itemId(itemId),
          earnedCoins(earnedCoins),
          hasHat(hasHat),
          guestSpecialOrder(guestSpecialOrder),
          upgradeId(upgradeId) {}

    // Fields are initialised in the order declared here, which the constructor's list follows;
    // move both together.
    std::optional<int32_t> roomColorMatched;
    std::optional<int32_t> fireplaceFiredSeconds;
    std::optional<int64_t> currTime;  // Unix seconds
    std::optional<int32_t> likesCount;
    std::optional<int32_t> smilesCount;
    std::optional<int32_t> loosedGuestsCount;
    // Three states: absent, false and true. Used as a condition by itself, the optional tells only
    // whether a value is there, so a present false also passes.
    std::optional<bool> isItemDropped;
    std::optional<bool> areCheckinablesClean;
    std::optional<int32_t> upgradeCrystalCost;  // gems paid
    std::optional<int32_t> upgradeCoinsCost;    // coins paid
    // Absent when the trigger names no hotel, which is not the same as a hotel numbered 0.
    std::optional<int32_t> hotelId;
    std::optional<Model::Director::ItemId> itemId;
    std::optional<int32_t> earnedCoins;
    std::optional<bool> hasHat;
    // The guest's special order, by its value in the level's plans.
    std::optional<int32_t> guestSpecialOrder;
    // The room's upgrade.
    std::optional<Model::Director::Upgrades::UpgradeId> upgradeId;
};

}  // namespace Model::AchievementsModel
