/*
 * Turns the level's boosters, win, loss and doubled video reward into commands and runs each
 * through the commands module. Win and loss commands get two views of the level: a summary copied
 * at the moment of the call, and a results adapter that reaches back into the live game to
 * evaluate rewards. The doubled reward needs only the adapter. Each command object lives just for
 * its call.
 */
#include "level/runtime/CommandsLevelCommandRunner.h"

#include <memory>

#include "level/runtime/flow/Results.h"
#include "level/runtime/game/Game.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/level/DoubleRewardForVideoAdsCommand.h"
#include "progress/commands/level/GameLoseCommand.h"
#include "progress/commands/level/GameWinCommand.h"
#include "progress/commands/level/LevelResults.h"
#include "progress/commands/level/UseBoosterCommand.h"
#include "scene/hotels/HotelObj.h"

namespace Model::Game {
namespace {

using namespace Core::Commands::GameLevel;

// The level's own reward evaluation, as the commands see it: each part is worked
// out once, by the level's results.
class GameLevelResults final : public LevelResults {
public:
    // Keeps a reference and no copy, so the game must outlive the adapter and whatever command
    // shares it.
    explicit GameLevelResults(Game& game) : game(game) {}

    bool baseRewardsEvaluated() const override { return game.results.baseRewardsEvaluated; }
    bool videoAdsRewardEvaluated() const override { return game.results.videoAdsRewardEvaluated; }
    // Evaluation writes into the game's results, and the coins are read from there afterwards, so
    // the two steps cannot be swapped.
    int32_t EvaluateBaseRewards(bool win) override {
        game.results.EvaluateBaseRewards(game, win);
        return game.results.BaseRewardCoins();
    }
    int32_t EvaluateVideoAdsReward() override {
        game.results.EvaluateVideoAdsReward();
        return game.results.rewardForVideoAds;
    }

private:
    Game& game;
};

}  // namespace

// Copies plain values, so later changes in the game do not reach a summary already taken. A game
// without a hotel reports hotel id 0, and one without level design reports false for both hard and
// tutorialLife.
LevelSummary CommandsLevelCommandRunner::Summary(const Game& game) {
    LevelSummary summary;
    summary.hotelId = game.hotel ? game.hotel->id() : 0;
    summary.levelNum = game.levelNum;
    summary.hard = game.levelMeta && game.levelMeta->hard();
    summary.tutorialLife = game.levelMeta && game.levelMeta->tutorialLife();
    summary.likes = game.values.likes;
    summary.smiles = game.values.smiles;
    summary.roomColorsMatched = game.values.roomColorMatched;
    summary.foodServed = game.values.foodServed;
    summary.roomsCleaned = game.values.roomsCleaned;
    return summary;
}

void CommandsLevelCommandRunner::UseBooster(Model::Players::PlayerItemId item) {
    UseBoosterCommand command(item);
    commands.ExecuteOrFail(command);
}

void CommandsLevelCommandRunner::GameWin(Game& game) {
    // The adapter is not told the outcome: the win flag arrives as an argument when
    // EvaluateBaseRewards is called.
    GameWinCommand command(Summary(game), std::make_shared<GameLevelResults>(game));
    commands.ExecuteOrFail(command);
}

void CommandsLevelCommandRunner::GameLose(Game& game) {
    GameLoseCommand command(Summary(game), std::make_shared<GameLevelResults>(game));
    commands.ExecuteOrFail(command);
}

// Works on the same game.results as the win and loss commands, so flags and coins they left there
// are visible through the new adapter.
void CommandsLevelCommandRunner::DoubleRewardForVideoAds(Game& game) {
    DoubleRewardForVideoAdsCommand command(std::make_shared<GameLevelResults>(game));
    commands.ExecuteOrFail(command);
}

}  // namespace Model::Game
