/*
 * Holds one record per achievement in a vector, with an index from id value to position. The
 * constructor fills both through Put, first from stored data and then from the table. Since
 * nothing is added or removed later, pointers handed out stay valid as long as this object lives.
 */
#include "data/player/achievements/PlayerAchievements.h"

#include <algorithm>

#include "data/tables/Achievements.h"
#include "foundation/core/log/Log.h"

namespace Model::Players::SubStates {
namespace {

const Core::Utils::Log& playerAchievementsLog() {
    static const Core::Utils::Log logger("PlayerAchievements");
    return logger;
}

size_t Slot(AchievementId id) { return static_cast<size_t>(id); }

}  // namespace

PlayerAchievements::PlayerAchievements(const std::optional<std::vector<AchievementDto>>& dtos) {
    // Must come before any Put: a zero would read as position 0, and Put would then assign into an
    // empty vector.
    indexOf.fill(-1);
    if (dtos) {
        for (const AchievementDto& dto : *dtos) {
            const auto id = Core::Utils::TryParse<AchievementId>(dto.id);
            if (!id) {
                playerAchievementsLog().warn("Unknown achievementsId: " + dto.id);
                continue;
            }
            Put(*id, dto);
        }
    }
    for (AchievementId id : Model::GameData::AchievementData::Achievements::GetAchievementsIds()) {
        if (indexOf[Slot(id)] < 0) Put(id, std::nullopt);
    }
}

void PlayerAchievements::Put(AchievementId id, const std::optional<AchievementDto>& dto) {
    PlayerAchievement record(id, dto);
    int32_t& at = indexOf[Slot(id)];
    if (at >= 0) {
        // A duplicate takes over the earlier record's place, so positions already indexed stay
        // right.
        achievements[static_cast<size_t>(at)] = std::move(record);
    } else {
        at = static_cast<int32_t>(achievements.size());
        achievements.push_back(std::move(record));
    }
}

PlayerAchievement* PlayerAchievements::GetPlayerAchievement(AchievementId id) {
    const size_t slot = Slot(id);
    if (slot >= indexOf.size() || indexOf[slot] < 0) return nullptr;
    return &achievements[static_cast<size_t>(indexOf[slot])];
}

const PlayerAchievement* PlayerAchievements::GetPlayerAchievement(AchievementId id) const {
    // The cast is sound because the other overload changes nothing.
    return const_cast<PlayerAchievements*>(this)->GetPlayerAchievement(id);
}

std::vector<AchievementId> PlayerAchievements::GetAllPlayerAchievementIds() const {
    std::vector<AchievementId> ids;
    ids.reserve(achievements.size());
    for (const auto& record : achievements) ids.push_back(record.id);
    return ids;
}

Core::Utils::Enumerator<PlayerAchievement*> PlayerAchievements::GetReadyToCollect() {
    // Lazy: each record is tested when the enumeration reaches it, so changes made between steps
    // count. The closure keeps this pointer, so the enumerator must not outlive the object.
    return Core::Utils::Enumerator<PlayerAchievement*>([this, at = size_t{0}]() mutable -> std::optional<PlayerAchievement*> {
        while (at < achievements.size()) {
            PlayerAchievement* record = &achievements[at++];
            if (record->IsRewardAvailableNow()) return record;
        }
        return std::nullopt;
    });
}

int32_t PlayerAchievements::GetCompletedStagesCount() const {
    int32_t count = 0;
    for (const auto& record : achievements) {
        const int32_t safe = record.safeStage();
        // Stages before the current one are done, and a completed achievement adds its last, which
        // safeStage hides. With stages 1 to 3, stage 1 counts 0, stage 3 counts 2 and stage 4
        // counts 2 + 1 = 3.
        if (safe >= 2) count += safe - 1;
        if (record.isCompleted()) count += 1;
    }
    return count;
}

void PlayerAchievements::SkipMinutesToReset(AchievementId id, int64_t minutes) {
    PlayerAchievement* record = GetPlayerAchievement(id);
    // Moves the window's end closer without going below 0: 5 minutes turn 10000 into 9700. Without
    // a window nothing happens.
    if (record && record->resetTimeEnd) record->resetTimeEnd = std::max<int64_t>(0, *record->resetTimeEnd - minutes * 60);
}

std::optional<std::vector<AchievementDto>> PlayerAchievements::ToDtoList() const {
    std::vector<AchievementDto> list;
    for (const auto& record : achievements) {
        // Empty records can be left out because the constructor creates them afresh from the
        // table.
        if (!record.IsEmpty()) list.push_back(record.ToDto(record.id));
    }
    if (list.empty()) return std::nullopt;
    // Sorting makes the output independent of the order in which records were loaded.
    std::sort(list.begin(), list.end(), [](const AchievementDto& a, const AchievementDto& b) { return a.id < b.id; });
    return list;
}

}  // namespace Model::Players::SubStates
