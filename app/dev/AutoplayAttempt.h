#pragma once
// One attempt at a player's level without a window, as the career and season runs play
// them: the game-start command (the clock moving on to the next life when none is
// left), the level playing itself with autoplay and ending through the player's
// commands, then the clock moved by the level's time and a minute on the hotel view.

#include <cstdint>

#include "level/planning/upgrades/ActiveUpgrades.h"

namespace Core {
class App;
}
namespace Core::Utils {
class Random;
}

namespace Dev {

struct AutoplayAttempt {
    bool prepared = false;  // false when the level could not be planned
    bool won = false;
};

// nowSeconds is the clock the run set for the game (Unix seconds).
AutoplayAttempt PlayAutoplayAttempt(Core::App& app, int32_t hotelId, int32_t levelNum,
                                    const Model::Director::Upgrades::ActiveUpgrades& activeUpgrades,
                                    Core::Utils::Random& seeds, int64_t& nowSeconds);

}  // namespace Dev
