/*
 * Names the reasons for which rewards are granted and ties each to a text through a table. One
 * helper separates the causes that belong to the level already completed from those that belong to
 * the current one.
 */
#pragma once
// The cause of a grant of rewards, passed on to analytics by name.

#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Core::Commands::Main {

// The value 0 is startingItems, so a value-initialised RewardType reads as a real cause and not as
// "unknown".
enum class RewardType : int32_t {
    startingItems = 0,
    levelWinReward = 1,
    levelWinAdReward = 2,
    levelLoseReward = 3,
    videoAdsReward = 4,
    hotelChapterReward = 5,
    hotelEarningReward = 6,
    dailyGiftReward = 7,
    nextHotelReward = 8,
    nextRegionReward = 9,
    achievementReward = 10,
    marathonQualification = 11,
    marathonPersonalGoal = 12,
    marathonFinish = 13,
    facebookConnect = 14,
    wardrobeFirstSuit = 15,
    serverReward = 16,
    inAppPurchase = 17,
    collectSeasonPassReward = 18,
    collectSeasonPassGoldenSafe = 19,
    advReelReward = 20,
    wardrobeOffer = 21,
    seasonPassOfferReward = 22,
    cascadeReward = 23
};

// Each cause has one row whose text equals the enumerator's spelling. A new cause needs a row here
// as well, and a changed text changes the name under which analytics receives the cause.
inline constexpr auto rewardTypeNames = Core::Utils::MakeEnumNames<RewardType>({
    {RewardType::startingItems, "startingItems"},
    {RewardType::levelWinReward, "levelWinReward"},
    {RewardType::levelWinAdReward, "levelWinAdReward"},
    {RewardType::levelLoseReward, "levelLoseReward"},
    {RewardType::videoAdsReward, "videoAdsReward"},
    {RewardType::hotelChapterReward, "hotelChapterReward"},
    {RewardType::hotelEarningReward, "hotelEarningReward"},
    {RewardType::dailyGiftReward, "dailyGiftReward"},
    {RewardType::nextHotelReward, "nextHotelReward"},
    {RewardType::nextRegionReward, "nextRegionReward"},
    {RewardType::achievementReward, "achievementReward"},
    {RewardType::marathonQualification, "marathonQualification"},
    {RewardType::marathonPersonalGoal, "marathonPersonalGoal"},
    {RewardType::marathonFinish, "marathonFinish"},
    {RewardType::facebookConnect, "facebookConnect"},
    {RewardType::wardrobeFirstSuit, "wardrobeFirstSuit"},
    {RewardType::serverReward, "serverReward"},
    {RewardType::inAppPurchase, "inAppPurchase"},
    {RewardType::collectSeasonPassReward, "collectSeasonPassReward"},
    {RewardType::collectSeasonPassGoldenSafe, "collectSeasonPassGoldenSafe"},
    {RewardType::advReelReward, "advReelReward"},
    {RewardType::wardrobeOffer, "wardrobeOffer"},
    {RewardType::seasonPassOfferReward, "seasonPassOfferReward"},
    {RewardType::cascadeReward, "cascadeReward"}
});

// Only the type of the argument matters, not its value: it selects this table among the overloads
// for other enums.
constexpr const auto& EnumNamesOf(RewardType) { return rewardTypeNames; }
// Gives the table's text, for example "dailyGiftReward" for dailyGiftReward.
inline std::string ToString(RewardType value) { return Core::Utils::EnumToString(value); }

class RewardContextExtension {
public:
    // The rewards of a level win belong to the level just won, one below the
    // current one: analytics reports that level for them.
    static constexpr bool IsBoundToPastLevel(RewardType type) {
        // With the current level at 8, a levelWinReward or levelWinAdReward counts for level 7. A
        // levelLoseReward gives false, since losing does not move the player on, and so does a new
        // cause until it is added here.
        return type == RewardType::levelWinReward || type == RewardType::levelWinAdReward;
    }
};

}  // namespace Core::Commands::Main
