#pragma once
// The player-state changes a running level and its end need, each a command of the
// command module (validated, executed, journalled, saved; a failed validation is an
// error). The application installs the real commands; tests and tools a stand-in.

#include "common/PlayerItemId.h"

namespace Model::Game {

class Game;

class LevelCommandRunner {
public:
    virtual ~LevelCommandRunner() = default;

    // Spends one of the item (an in-level booster); the command also adds the spend
    // to the player's running spend statistics.
    virtual void UseBooster(Model::Players::PlayerItemId item) = 0;
    // The level's base rewards for a win (GameResults.EvaluateBaseRewards) to the
    // player's coins of the current hotel, among the win's other effects.
    virtual void GameWin(Game& game) = 0;
    // The same with the loss value.
    virtual void GameLose(Game& game) = 0;
    // The advert reward (GameResults.EvaluateVideoAdsReward) to the same coins.
    virtual void DoubleRewardForVideoAds(Game& game) = 0;
};

}  // namespace Model::Game
