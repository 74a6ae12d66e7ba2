#pragma once
// The player's progress in every achievement of the achievements table.

#include <array>
#include <optional>
#include <vector>

#include "data/player/achievements/AchievementDto.h"
#include "data/player/achievements/PlayerAchievement.h"
#include "foundation/core/Enumerator.h"

namespace Model::Players::SubStates {

class PlayerAchievements {
public:
    // Stored records first (unknown ids skipped with a warning, a later duplicate
    // replacing an earlier one), then a fresh record for every other id of the table.
    explicit PlayerAchievements(const std::optional<std::vector<AchievementDto>>& dtos = std::nullopt);
    PlayerAchievements(const PlayerAchievements&) = delete;
    PlayerAchievements& operator=(const PlayerAchievements&) = delete;

    PlayerAchievement* GetPlayerAchievement(AchievementId id);
    const PlayerAchievement* GetPlayerAchievement(AchievementId id) const;
    // In map order: the stored ones first.
    const std::vector<PlayerAchievement>& GetAllPlayerAchievement() const { return achievements; }
    std::vector<AchievementId> GetAllPlayerAchievementIds() const;
    Core::Utils::Enumerator<PlayerAchievement*> GetReadyToCollect();
    int32_t GetCompletedStagesCount() const;
    void SkipMinutesToReset(AchievementId id, int64_t minutes);

    // The records that are not empty, by id name; none when there is none.
    std::optional<std::vector<AchievementDto>> ToDtoList() const;

private:
    void Put(AchievementId id, const std::optional<AchievementDto>& dto);

    std::vector<PlayerAchievement> achievements;
    // Position in achievements by id value, -1 when missing.
    std::array<int32_t, Core::Utils::NamesOf<AchievementId>().size()> indexOf{};
};

}  // namespace Model::Players::SubStates
