#pragma once
// One stage of an achievement: a row of "achievements.csv".

#include <cstdint>
#include <string>
#include <vector>

#include "common/AchievementId.h"
#include "common/AchievementType.h"
#include "common/Reward.h"
#include "foundation/core/IntRange.h"

namespace Model::GameData::AchievementData {

using Model::AchievementsModel::AchievementId;
using Model::AchievementsModel::AchievementType;

struct AchievementStageMeta {
    static constexpr const char* csvFileAddr = "achievements.csv";

    AchievementId id{};
    AchievementType achievementType{};
    int32_t stage = 0;  // 0 for a one-stage achievement, else 1 to 3
    int32_t goal = 0;
    bool restricted = false;  // counts only inside its hotel and level ranges
    Core::Utils::IntRange hotels;
    Core::Utils::IntRange levels;
    int32_t timeLimitHours = 0;  // 0 for none
    Model::Rewards::Reward reward;
    std::string icon;

    void Validate() const {}

    // The rows of the bundle's "achievements.csv" whose id is set, in file order.
    static std::vector<AchievementStageMeta> ReadFromCsv();
};

}  // namespace Model::GameData::AchievementData
