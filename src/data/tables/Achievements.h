#pragma once
// The achievements table: every achievement of the book with its stages.

#include <map>
#include <vector>

#include "data/tables/AchievementMeta.h"

namespace Model::GameData::AchievementData {

class Achievements {
public:
    // Loads and checks "achievements.csv"; at start-up after the hotels.
    static void Init();
    static bool initialized();
    static void Reset();

    static const AchievementMeta& Get(AchievementId achievementId);
    // All ids, in order of their first appearance in the file.
    static std::vector<AchievementId> GetAchievementsIds();
    static std::vector<AchievementId> GetAchievementsOfType(AchievementType type);
};

}  // namespace Model::GameData::AchievementData
