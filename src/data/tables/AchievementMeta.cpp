/*
 * Groups the stages of one achievement, looks them up by stage number and checks their numbering.
 * The constructor checks only that the types agree; the count and numbers are checked by Validate,
 * which it does not call, so a list of two stages can be built and fails only there.
 */
#include "data/tables/AchievementMeta.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"

namespace Model::GameData::AchievementData {

// The list must hold at least one stage, as the id comes from the first. That id has to be read
// before the list is moved away, so achievementId must stay declared ahead of achievements.
AchievementMeta::AchievementMeta(std::vector<AchievementStageMeta> stages)
    : achievementId(stages.front().id), achievements(std::move(stages)) {
    const AchievementType type = achievements.front().achievementType;
    for (const auto& stage : achievements) {
        if (stage.achievementType != type) {
            throw Core::Utils::ArgumentError(
                fmt::format("All stages of achievement '{0}' must have the same achievementType: {1}",
                            ToString(achievementId), ToString(type)));
        }
    }
}

// Searches by stage number, not by position: a valid single-stage achievement answers to 0, one
// with three stages to 1, 2 and 3. The returned reference points into this object's own list.
const AchievementStageMeta& AchievementMeta::Get(int32_t stage) const {
    for (const auto& meta : achievements) {
        if (meta.stage == stage) return meta;
    }
    throw Core::Utils::ArgumentError(
        fmt::format("No stage: {0} for achievements: {1}", stage, ToString(achievementId)));
}

void AchievementMeta::Validate() const {
    const auto id = ToString(achievementId);
    if (achievements.size() == 1) {
        if (achievements[0].stage != 0) {
            throw Core::Utils::GameError(fmt::format(
                "Achievement with one stage must have stage = 0, but got {0}. AchievementId: {1}",
                achievements[0].stage, id));
        }
    } else if (achievements.size() == 3) {
        // Position matters too: stages 2, 1, 3 are rejected although all three numbers are
        // present.
        if (achievements[0].stage != 1 || achievements[1].stage != 2 || achievements[2].stage != 3) {
            throw Core::Utils::GameError(
                fmt::format("Achievement with three stages must have stages 1,2,3. Got: {0},{1},{2} AchievementId: {3}",
                            achievements[0].stage, achievements[1].stage, achievements[2].stage, id));
        }
    } else {
        throw Core::Utils::GameError(
            fmt::format("Achievement can have 1 or 3 stages, but {0} got {1}", id, achievements.size()));
    }
}

}  // namespace Model::GameData::AchievementData
