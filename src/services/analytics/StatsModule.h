#pragma once
// The analytics module as the player's rules report to it.

#include <optional>
#include <string>
#include <vector>

#include "common/Reward.h"
#include "common/RewardType.h"

namespace Core::Managers::Analytics {

class StatsModule {
public:
    virtual ~StatsModule() = default;

    // One grant of rewards, with its cause.
    virtual void OnReward(const std::vector<Model::Rewards::Reward>& rewards, Core::Commands::Main::RewardType rewardType,
                          std::optional<int32_t> rewardTier, const std::optional<std::string>& rewardId) = 0;
};

}  // namespace Core::Managers::Analytics
