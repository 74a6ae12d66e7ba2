#pragma once
// The win reward once more for a watched advert; once per won level.

#include <memory>

#include "progress/commands/Command.h"
#include "progress/commands/level/LevelResults.h"

namespace Core::Commands::GameLevel {

class DoubleRewardForVideoAdsCommand final : public Command {
public:
    explicit DoubleRewardForVideoAdsCommand(std::shared_ptr<LevelResults> results) : results(std::move(results)) {}

    // Only after the base reward and before the advert reward was evaluated.
    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }
    bool CreditsPlayer() const override { return true; }

    const std::shared_ptr<LevelResults> results;
};

}  // namespace Core::Commands::GameLevel
