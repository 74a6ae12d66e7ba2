#pragma once
// The running level's player-state changes as the command module's commands: each
// validated, executed, journalled and saved by `Core::Commands::CommandsModule`; a
// refused command is an error.

#include "level/runtime/game/LevelCommandRunner.h"

namespace Core::Commands {
class CommandsModule;
}
namespace Core::Commands::GameLevel {
struct LevelSummary;
}

namespace Model::Game {

class CommandsLevelCommandRunner final : public LevelCommandRunner {
public:
    explicit CommandsLevelCommandRunner(Core::Commands::CommandsModule& commands) : commands(commands) {}

    void UseBooster(Model::Players::PlayerItemId item) override;
    void GameWin(Game& game) override;
    void GameLose(Game& game) override;
    void DoubleRewardForVideoAds(Game& game) override;

    // The facts of the level that the level commands read.
    static Core::Commands::GameLevel::LevelSummary Summary(const Game& game);

private:
    Core::Commands::CommandsModule& commands;
};

}  // namespace Model::Game
