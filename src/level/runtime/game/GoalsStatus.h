#pragma once
// A snapshot of a running level's goal and restrictions, made anew on request.

#include <cstdint>

namespace Model::Game {

struct GameGoalsStatus {
    bool gameOver = false;
    int32_t goalProgress = 0;
    bool goalAchieved = false;
    bool noBanishRestrictionFailed = false;
    bool noTrashRestrictionFailed = false;
    bool noExpireRestrictionFailed = false;
    int32_t marathonScore = 0;
    int32_t cascadeScore = 0;

    bool IsAnyRestrictionFailed() const {
        return noBanishRestrictionFailed || noTrashRestrictionFailed || noExpireRestrictionFailed;
    }
    bool IsWin() const { return gameOver && goalAchieved && !IsAnyRestrictionFailed(); }
};

}  // namespace Model::Game
