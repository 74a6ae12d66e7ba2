#pragma once
// One booster used in the level: one item fewer, and one more in the player's spend
// statistics.

#include "common/PlayerItemId.h"
#include "progress/commands/Command.h"

namespace Core::Commands::GameLevel {

class UseBoosterCommand final : public Command {
public:
    explicit UseBoosterCommand(Model::Players::PlayerItemId playerItemId) : playerItemId(playerItemId) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    const Model::Players::PlayerItemId playerItemId;
};

}  // namespace Core::Commands::GameLevel
