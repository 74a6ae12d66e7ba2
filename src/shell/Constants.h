#pragma once
// The game's constants and settings, in one place. Grouped by what reads them;
// more groups join as the game grows.

#include <cstdint>
#include <string>

#include "data/player/Version.h"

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
