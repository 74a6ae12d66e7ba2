#pragma once
// The changes of the player's achievements that the module and the type handlers
// ask for. Each one is a command of the command module (checked, journalled and
// saved); the command module implements this, as it sits above the services.

#include <cstdint>
#include <string>

#include "common/AchievementId.h"
#include "common/Reward.h"

namespace Core::AppModule::AchievementModule {

class AchievementChanges {
public:
    virtual ~AchievementChanges() = default;

    // add: through the record's rule (a lapsed window starts over, a time-limited
    // stage opens its window); set: max(0, progress). A refusal is an error.
    virtual void UpdateProgress(Model::AchievementsModel::AchievementId id, int32_t progress, bool add) = 0;
    // The end of the achievement's time window, Unix seconds. A refusal is an error.
    virtual void UpdateResetTime(Model::AchievementsModel::AchievementId id, int64_t resetTime) = 0;
    // Collects the current stage; false, and nothing changes, when its reward is
    // not available now.
    virtual bool CompleteStage(Model::AchievementsModel::AchievementId id) = 0;
    virtual void SetNotified(Model::AchievementsModel::AchievementId id, bool notified) = 0;
    // Collects the current stage with its reward and clears its notification, as one
    // change; false, and nothing changes, when its reward is not available now.
    virtual bool CollectStage(Model::AchievementsModel::AchievementId id) = 0;
    // Grants a stage's reward as an achievement reward of that tier.
    virtual void Reward(const Model::Rewards::Reward& reward, int32_t tier, const std::string& rewardId) = 0;
};

}  // namespace Core::AppModule::AchievementModule
