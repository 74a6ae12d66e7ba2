#pragma once
// The level's analytics: start, win, loss and the items spent during the level.

#include <cstdint>
#include <map>
#include <string>

#include "common/PlayerItemId.h"
#include "level/runtime/analytics/LevelAnalytics.h"

namespace Model::Game {

class Game;

class GameStat {
public:
    explicit GameStat(Game& game) : game(game) {}

    Game& game;
    std::map<Model::Players::PlayerItemId, int32_t> spentOnLevelCounts;

    static constexpr const char* inLevelBooster = "inLevelBooster";

    void StatOnPrepare() { spentOnLevelCounts.clear(); }
    void StatOnLevelStart();
    void StatOnWin();
    void StatOnLoss();
    // The player's own spend statistics are the use-booster command's to change.
    void StatSpendItem(const std::string& spendType, Model::Players::PlayerItemId item, int32_t count);

private:
    LevelStatData Data(bool withPlay) const;
};

}  // namespace Model::Game
