#pragma once
// A won level: season-pass tokens, the next level, the coin reward, the wardrobe
// offer and the ad reel, the gold kitty, marathons, the cascade, a life back, the
// win streak, then analytics and attribution, in this order.

#include <memory>

#include "progress/commands/Command.h"
#include "progress/commands/level/LevelResults.h"

namespace Core::Commands::GameLevel {

class GameWinCommand final : public Command {
public:
    GameWinCommand(LevelSummary level, std::shared_ptr<LevelResults> results)
        : level(level), results(std::move(results)) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    const LevelSummary level;
    const std::shared_ptr<LevelResults> results;
};

}  // namespace Core::Commands::GameLevel
