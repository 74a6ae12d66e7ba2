#pragma once
// A grant of rewards with its cause, as live events, achievements, chapters, the ad
// reel and the admin panel give them.

#include <optional>
#include <string>
#include <vector>

#include "common/Reward.h"
#include "common/RewardType.h"
#include "progress/commands/Command.h"

namespace Core::Commands::Main {

class RewardCommand final : public Command {
public:
    RewardCommand(RewardType rewardType, std::vector<Model::Rewards::Reward> rewards,
                  std::optional<int32_t> rewardTier = std::nullopt, std::optional<std::string> rewardId = std::nullopt)
        : rewardType(rewardType), rewards(std::move(rewards)), rewardTier(rewardTier), rewardId(std::move(rewardId)) {}
    RewardCommand(RewardType rewardType, Model::Rewards::Reward reward, std::optional<int32_t> rewardTier = std::nullopt,
                  std::optional<std::string> rewardId = std::nullopt)
        : RewardCommand(rewardType, std::vector<Model::Rewards::Reward>{std::move(reward)}, rewardTier,
                        std::move(rewardId)) {}

    void Execute(Core::App& app) override;
    // The rewards themselves are not journalled.
    std::vector<Arg> Args() const override;
    bool CreditsPlayer() const override { return true; }

    const RewardType rewardType;
    const std::vector<Model::Rewards::Reward> rewards;
    const std::optional<int32_t> rewardTier;
    const std::optional<std::string> rewardId;
};

}  // namespace Core::Commands::Main
