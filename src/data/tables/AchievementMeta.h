#pragma once
// One achievement with its one or three stages.

#include <vector>

#include "data/tables/AchievementStageMeta.h"

namespace Model::GameData::AchievementData {

class AchievementMeta {
public:
    AchievementId achievementId{};
    std::vector<AchievementStageMeta> achievements;  // the stages, in file order

    // Every stage must have the first stage's achievement type.
    explicit AchievementMeta(std::vector<AchievementStageMeta> stages);

    AchievementType achievementType() const { return achievements.front().achievementType; }
    int32_t stagesCount() const { return static_cast<int32_t>(achievements.size()); }
    int32_t FirstStage() const { return achievements.front().stage; }
    int32_t LastStage() const { return achievements.back().stage; }

    // The first stage with that number; none fails with "No stage: {0} for achievements: {1}".
    const AchievementStageMeta& Get(int32_t stage) const;
    // One stage numbered 0, or three numbered 1, 2, 3.
    void Validate() const;
};

}  // namespace Model::GameData::AchievementData
