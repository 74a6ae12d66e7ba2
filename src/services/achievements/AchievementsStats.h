#pragma once
// What the achievements report to analytics: the counters of the achievements
// that changed, and the collection of a stage from the book.

#include <cstdint>
#include <vector>

#include "common/AchievementId.h"
#include "common/Reward.h"

namespace Core::AppModule::AchievementModule {

class AchievementsStats {
public:
    virtual ~AchievementsStats() = default;

    // One counter per achievement (progress, stage, goal, time window); the list
    // may be empty.
    virtual void OnAchievementsCounter(const std::vector<Model::AchievementsModel::AchievementId>& ids) = 0;
    // The click "achievementsReward": the reward's item and count, and the stage
    // number reached by the collection.
    virtual void OnRewardClick(Model::AchievementsModel::AchievementId id, const Model::Rewards::Reward& reward,
                               int32_t tier) = 0;
};

}  // namespace Core::AppModule::AchievementModule
