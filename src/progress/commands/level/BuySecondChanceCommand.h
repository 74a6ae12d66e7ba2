#pragma once
// More time and guests for a level that was about to be lost, for gems: 20 for the
// first second chance of the level, 40 for the second, and so on.

#include <cstdint>

#include "progress/commands/Command.h"

namespace Core::Commands::GameLevel {

class BuySecondChanceCommand final : public Command {
public:
    // defeatNumber: the second chances already taken in this level, plus one.
    explicit BuySecondChanceCommand(int32_t defeatNumber);

    // Refused when the gems do not cover the cost.
    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    const int32_t costGems;
    const int32_t defeatNumber;
};

}  // namespace Core::Commands::GameLevel
