#pragma once
// A lost level: half the level's coins as a consolation, and the win streak ends.
// The level number, the attempts and the lives stay as they are.

#include <memory>

#include "progress/commands/Command.h"
#include "progress/commands/level/LevelResults.h"

namespace Core::Commands::GameLevel {

class GameLoseCommand final : public Command {
public:
    GameLoseCommand(LevelSummary level, std::shared_ptr<LevelResults> results)
        : level(level), results(std::move(results)) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    const LevelSummary level;
    const std::shared_ptr<LevelResults> results;
};

}  // namespace Core::Commands::GameLevel
