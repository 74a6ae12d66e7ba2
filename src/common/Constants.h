#pragma once
// The game's constants and settings, in one place. Grouped by what reads them;
// more groups join as the game grows.

#include <array>
#include <cstdint>
#include <string>

#include "common/AdsCounterConfig.h"
#include "common/Version.h"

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

    // --- The player record
    static constexpr int32_t playerStartCoins = 100;
    static constexpr int32_t playerStartCoins2 = 500;
    static constexpr int32_t playerStartGems = 1;
    static constexpr int32_t maxLives = 5;
    static constexpr int32_t maxLivesWithGoldenTicket = 8;
    static constexpr int32_t secondsForRefillOneLife = 1800;
    // Watches per period of each kind of rewarded advert.
    static constexpr Model::Players::SubStates::AdsCounterConfig adsCinemaCounterConfig{2, 21600};
    static constexpr Model::Players::SubStates::AdsCounterConfig adsUpgradesCounterConfig{6, 86400};
    static constexpr Model::Players::SubStates::AdsCounterConfig adsDoubleRewardCounterConfig{1, 14400};
    static constexpr Model::Players::SubStates::AdsCounterConfig adsNoLivesCounterConfig{3, 43200};
    // A joined marathon is kept for 14 days.
    static constexpr int64_t timestampToDeleteActiveMarathon = 1209600;
    // The daily bonus by day 1 to 5.
    static constexpr std::array<int32_t, 5> dailyBonusCoinsRewards{200, 0, 300, 0, 600};
    static constexpr std::array<int32_t, 5> dailyBonusGemsRewards{0, 1, 1, 2, 2};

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
