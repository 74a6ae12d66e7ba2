/*
 * Groups the stage rows by achievement id, builds one AchievementMeta per group and answers
 * lookups from a single process-wide state. Init must run before Get, which throws until then; the
 * two list methods return an empty list instead. The vector keeps the file order and the map holds
 * each id's position in it, so the two must be replaced together.
 */
#include "data/tables/Achievements.h"

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"

namespace Model::GameData::AchievementData {
namespace {

struct AchievementsState {
    std::vector<AchievementMeta> achievements;  // in order of first appearance
    std::map<AchievementId, size_t> indexOf;
    bool initialized = false;
};

AchievementsState& State() {
    static AchievementsState state;
    return state;
}

}  // namespace

void Achievements::Init() {
    static const Core::Utils::Log log("Achievements");
    std::vector<std::vector<AchievementStageMeta>> groups;
    std::map<AchievementId, size_t> indexOf;
    for (auto& stage : AchievementStageMeta::ReadFromCsv()) {
        // For a new id, groups.size() is the index its group is about to get. Rows with ids A, B,
        // A make groups 0 and 1, and the third row joins group 0, so the stages of one achievement
        // need not be adjacent.
        auto [at, isNew] = indexOf.try_emplace(stage.id, groups.size());
        if (isNew) {
            groups.emplace_back();
        } else {
            auto& group = groups[at->second];
            const auto gathered = static_cast<int32_t>(group.size());
            // Stage numbers must run on from the group's first: if that is 1 and two stages are
            // gathered, the next must be 3. A mismatch is only logged here, and the row is still
            // kept.
            if (stage.stage != group.front().stage + gathered) {
                log.warn(fmt::format("Inconsistent achievementId: {0}, stage: {1}, should be: {2}",
                                     ToString(stage.id), stage.stage, gathered));
            }
        }
        groups[at->second].push_back(std::move(stage));
    }

    // The new table is built aside, so a throw from a constructor or from Validate leaves the
    // earlier state in place.
    AchievementsState loaded;
    loaded.achievements.reserve(groups.size());
    // The groups keep their order, so the indexes gathered above also fit this vector.
    for (auto& group : groups) loaded.achievements.emplace_back(std::move(group));
    for (const auto& achievement : loaded.achievements) achievement.Validate();
    loaded.indexOf = std::move(indexOf);
    loaded.initialized = true;
    State() = std::move(loaded);
}

bool Achievements::initialized() { return State().initialized; }
// References obtained from Get point into the vector dropped here and must not be used afterwards.
void Achievements::Reset() { State() = AchievementsState{}; }

const AchievementMeta& Achievements::Get(AchievementId achievementId) {
    auto& state = State();
    if (!state.initialized) throw Core::Utils::InvalidOperationError("Not initialized");
    auto at = state.indexOf.find(achievementId);
    if (at == state.indexOf.end()) {
        throw Core::Utils::ArgumentError(fmt::format("Unknown achievementId: {0}", ToString(achievementId)));
    }
    return state.achievements[at->second];
}

std::vector<AchievementId> Achievements::GetAchievementsIds() {
    std::vector<AchievementId> ids;
    for (const auto& achievement : State().achievements) ids.push_back(achievement.achievementId);
    return ids;
}

std::vector<AchievementId> Achievements::GetAchievementsOfType(AchievementType type) {
    std::vector<AchievementId> ids;
    for (const auto& achievement : State().achievements) {
        if (achievement.achievementType() == type) ids.push_back(achievement.achievementId);
    }
    return ids;
}

}  // namespace Model::GameData::AchievementData
