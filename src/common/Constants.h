#pragma once
// The game's constants and settings, in one place. Grouped by what reads them;
// more groups join as the game grows.

#include <array>
#include <chrono>
#include <cstdint>
#include <set>
#include <string>

#include "common/AdsCounterConfig.h"
#include "common/LevelCond.h"
#include "common/Version.h"
#include "platform/math/Vector.h"

namespace Core {

class Constants {
public:
    // Reads the settings that can fail (the keys), so a bad setting stops the
    // start at once rather than at the first save.
    static void Initialize();

    // --- The running application
    // The build's version text.
    static constexpr const char* clientVersionText = "1.0.0";
    static const Model::Players::Version& clientVersion();

    // The resource of the wardrobe catalogue.
    static constexpr const char* skinsJsonResource = "skins";

    // --- Level simulation
    static constexpr int32_t ticksPerSecond = 10;
    static constexpr float tickDuration = 0.1f;
    static constexpr int32_t maxActionQueueLength = 4;
    static constexpr int32_t maxDifficulty = 10;
    static constexpr float guestSpeed = 3.0f;
    static constexpr float zevZidudiDefaultSpeed = 8.0f;
    static constexpr float zevZidudiBoosterSpeed = 16.0f;
    // Guests say thank you once hotel 1 has reached this level.
    static constexpr int32_t thankYouUnlockLevel = 6;
    static constexpr int32_t roomColorCheckInBonusHotel2 = 2;
    static constexpr int32_t roomColorCheckInBonusHotelOther = 3;
    // Price changes by the guest's patience: green, yellow, red.
    static constexpr std::array<int32_t, 3> roomPriceAddTimerState{0, -2, -4};
    static constexpr std::array<int32_t, 3> sleepCapsulePriceAddTimerState{0, -4, -8};
    static constexpr std::array<int32_t, 3> orderPriceAddTimerState{0, -2, -4};
    static constexpr std::array<int32_t, 3> souvenirRackPriceAddTimerState{0, -4, -8};
    static constexpr std::array<int32_t, 3> photoAreaPriceAddTimerState{0, -4, -8};
    static constexpr Platform::Vector3 guestQueueStepRight{1, 0, 0};
    static constexpr Platform::Vector3 guestQueueStepLeft{-1, 0, 0};
    static constexpr Platform::Vector3 queueStepMarkerShift{0, 1, 0};

    // --- The player's economy
    static constexpr int32_t playerStartCoins = 100;
    static constexpr int32_t playerStartCoins2 = 500;
    static constexpr int32_t playerStartGems = 1;
    static constexpr int32_t maxLives = 5;
    static constexpr int32_t maxLivesWithGoldenTicket = 8;
    static constexpr int32_t secondsForRefillOneLife = 1800;
    static constexpr int32_t lifeGemsCost = 10;
    static constexpr int32_t boosterCostInTokens = 10;
    static constexpr Model::GameData::LevelCond secondChanceLevelCond{1, 10};
    static constexpr int32_t secondChanceGemCost = 20;
    static constexpr float secondChanceTimeSeconds = 60.0f;
    static constexpr int32_t secondChanceGuests = 3;
    // With less delivery time left than this, an advert completes an upgrade's
    // delivery at once.
    static constexpr int32_t upgradeMinSpeedupTimeMins = 15;
    static constexpr int32_t fbConnectGemReward = 2;

    // --- Adverts: watches per period of each kind of rewarded advert
    static constexpr Model::GameData::LevelCond adsWatchLevelCond{1, 15};
    static constexpr Model::Players::SubStates::AdsCounterConfig adsCinemaCounterConfig{2, 21600};
    static constexpr int32_t adsCinemaWatchGemReward = 1;
    static constexpr Model::Players::SubStates::AdsCounterConfig adsUpgradesCounterConfig{6, 86400};
    static constexpr Model::Players::SubStates::AdsCounterConfig adsDoubleRewardCounterConfig{1, 14400};
    static constexpr Model::Players::SubStates::AdsCounterConfig adsNoLivesCounterConfig{3, 43200};
    static constexpr Model::GameData::LevelCond minInterstitialLevelCond{3, 1};

    // --- Feature unlocks and tables
    static constexpr Model::GameData::LevelCond avatarMetaLevelCond{1, 3};
    static constexpr Model::GameData::LevelCond upgradesPopupAutoOpeningLevelCond{1, 5};
    static constexpr Model::GameData::LevelCond startLevelCondPopupLevelCond{1, 7};
    static constexpr Model::GameData::LevelCond dailyBonusAvailableLevelCond{1, 8};
    static constexpr Model::GameData::LevelCond myHotelsScreenLevelCond{1, 10};
    static constexpr int32_t achievementBookLevelAvailable = 11;
    static constexpr Model::GameData::LevelCond advReelAvailableLevelCond{1, 14};
    static constexpr Model::GameData::LevelCond wardrobeSkinsLevelCond{1, 18};
    static constexpr Model::GameData::LevelCond cascadeAvailableLevelCond{2, 23};
    // Hotel-1 levels after whose win the upgrades popup does not open by itself.
    static const std::set<int32_t>& noUpgradesPopupHotel1Levels();
    // The daily bonus by day 1 to 5.
    static constexpr std::array<int32_t, 5> dailyBonusCoinsRewards{200, 0, 300, 0, 600};
    static constexpr std::array<int32_t, 5> dailyBonusGemsRewards{0, 1, 1, 2, 2};
    static constexpr int32_t advReelHoursDuration = 12;
    static constexpr int32_t advReelHoursDelay = 24;
    static constexpr std::array<int32_t, 3> advReelCooldownSlotsId{5, 10, 15};
    static constexpr int32_t advReelMinutesCooldown = 10;
    static constexpr int32_t advReelRewardsCount = 20;

    // --- The wardrobe offer and the season pass's day rules
    static constexpr std::array<int32_t, 2> wardrobeAvailableLevel{2, 42};
    static constexpr int32_t wardrobeStartAvailableHotelNum = 1;
    static constexpr int32_t wardrobeAvailableTime = 3;  // hours
    static constexpr float wardrobeScrollDuration = 0.7f;
    static constexpr float wardrobeSaleValue = 0.65f;
    static constexpr int32_t discountFirstStartDay = 7;
    static constexpr int32_t discountSecondStartDay = 16;
    static constexpr int32_t discountThirdStartDay = 5;
    static constexpr int32_t discountStartDayForPayers = 5;
    static constexpr int32_t discountDurationDays = 2;
    static constexpr int32_t doubleWinFirstStartDay = 2;
    static constexpr int32_t doubleWinSecondStartDay = 17;
    static constexpr int32_t doubleWinThirdStartDay = 3;
    static constexpr int32_t doubleWinDurationDays = 2;
    // A joined marathon is kept for 14 days.
    static constexpr int64_t timestampToDeleteActiveMarathon = 1209600;
    static constexpr std::chrono::minutes segmentRefreshPeriodMinutes{15};

    // --- Service addresses (hosts are settings of common/ServiceSettings)
    static std::string gameServerBaseUrl();
    static std::string avatarsBaseUrl();
    static std::string happeningsMetaUrl();
    static std::string happeningsDevMetaUrl();
    static std::string analyticsUrlProd();
    static std::string analyticsUrlDev();
    static std::string analyticsUrl() { return analyticsUrlProd(); }
    static std::string privacyPolicyUrl();
    static std::string termsOfUseUrl();
    static std::string supportEmail();
    static std::string androidSupportEmail();
    static std::string amazonSupportEmail();
    static std::string iosSupportEmail();
    static std::string helpshiftDomainName();
    static std::string helpshiftAppId();
    static std::string fbAppId();
    // Never logged.
    static std::string fbAppSecret();
    // The user id goes in as one escaped path segment.
    static std::string MaxGrossBaseUrl(const std::string& userId);
    // Every byte but the unreserved ones as %XX, so the text stays one path segment.
    static std::string EscapeUrlSegment(const std::string& text);

    // --- The player file
    static constexpr const char* playerFileName = "Player.json";
    // The data folder + "/Player.json".
    static std::string playerPath();
    // The player file is written enciphered (and read enciphered or plain).
    static inline bool encryptPlayerFile = true;

    // --- Keys (settings of foundation/core/KeySettings; never logged)
    // The key of the player-file and bundle cipher.
    static const std::string& alienMessage();
    // The progress signature's seed and multiplier, shared with the game server.
    static uint32_t signatureSeed();
    static uint32_t signatureMultiplier();
};

}  // namespace Core
