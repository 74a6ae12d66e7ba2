/*
 * Keeps one achievement's stage, progress and time window, and converts them to and from the
 * stored form. Stage may run one past the last, meaning completed, so table lookups go through
 * safeStage. Progress counts only while its window is open, and AddProgress clears a lapsed window
 * before it counts anything new.
 */
#include "data/player/achievements/PlayerAchievement.h"

#include <algorithm>

#include "common/App.h"
#include "data/player/Player.h"
#include "data/player/StoredJson.h"
#include "data/player/achievements/AchievementsHandlers.h"
#include "data/tables/Achievements.h"
#include "foundation/core/CommonUtils.h"
#include "foundation/core/ServerTime.h"

namespace Model::Players {

HOTEL_STORED_JSON_RECORD(AchievementDto, id, stage, progress, resetAfterRestart, resetTimeEnd, notified)

}  // namespace Model::Players

namespace Model::Players::SubStates {

using Model::GameData::AchievementData::Achievements;
using Model::GameData::AchievementData::AchievementsHandlers;

PlayerAchievement::PlayerAchievement(AchievementId id, const std::optional<AchievementDto>& dto)
    : id(id), achievementMeta(&Achievements::Get(id)) {
    stage = achievementMeta->FirstStage();
    if (dto) {
        progress = dto->resetAfterRestart.value_or(false) ? 0 : dto->progress;
        // Only the lower bound is enforced, so that a stored LastStage + 1 still reads as
        // completed.
        stage = std::max(achievementMeta->FirstStage(), dto->stage);
        resetTimeEnd = dto->resetTimeEnd;
        notified = dto->notified.value_or(false);
    }
    // Needs the final stage, as the type comes from that stage's row. The handler is looked up
    // just once, so it must be registered before this record is built; otherwise it stays null.
    eventHandler = AchievementsHandlers::Get(safeAchievementStage().achievementType);
}

int32_t PlayerAchievement::safeStage() const {
    return std::clamp(stage, achievementMeta->FirstStage(), achievementMeta->LastStage());
}

bool PlayerAchievement::IsRewardAvailableNow() const {
    // After completion safeStage still gives the last stage's goal, which the progress may meet,
    // so the stage is checked as well.
    return IsStageCompleted(Core::Utils::ServerTime::GetTimeUnixSeconds()) && stage <= achievementMeta->LastStage();
}

void PlayerAchievement::AddProgress(int32_t delta, int64_t now) {
    // Comes before the zero check, so even a delta of 0 clears a lapsed window. It also brings
    // progress back to 0, which lets the same call open the next window: with a limit of 2 hours,
    // 7200 seconds from the server's time.
    TryToResetProgress(now);
    if (delta == 0) return;
    const int32_t hours = safeAchievementStage().timeLimitHours;
    if (hours != 0 && progress == 0) {
        resetTimeEnd = Core::Utils::ServerTime::GetTimeUnixSeconds() + int64_t{hours} * 3600;
    }
    progress += delta;
}

void PlayerAchievement::TryToResetProgress(int64_t now) {
    if (!IsTimeToReset(now)) return;
    progress = 0;
    resetTimeEnd.reset();
}

bool PlayerAchievement::IsCurrentHotelAvailable(int32_t currentHotelId, int32_t currentHotelLevel) const {
    if (isCompleted()) return false;
    const auto& row = safeAchievementStage();
    if (!row.restricted) return true;
    return row.hotels.Contains(currentHotelId) && row.levels.Contains(currentHotelLevel);
}

bool PlayerAchievement::IsVisuallyAvailable(int32_t furthestHotelId, int32_t furthestHotelLevel) const {
    const auto& row = safeAchievementStage();
    if (!row.restricted) return true;
    // The level counts only in the first hotel itself: from hotel 3, level 5, a player at hotel 3,
    // level 4 sees nothing, one at hotel 4, level 1 does.
    if (furthestHotelId > row.hotels.min) return true;
    return furthestHotelId == row.hotels.min && furthestHotelLevel >= row.levels.min;
}

bool PlayerAchievement::IsCurrentHotelAvailable(Core::App& app) const {
    const auto& hotel = app.player()->progress.hotels.GetCurrentPlayerHotel();
    return IsCurrentHotelAvailable(hotel.id, hotel.level);
}

bool PlayerAchievement::IsVisuallyAvailable(Core::App& app) const {
    const auto& hotel = app.player()->progress.hotels.GetMaxAvailableHotel();
    return IsVisuallyAvailable(hotel.id, hotel.level);
}

void PlayerAchievement::AdmResetFull() {
    progress = 0;
    AdmResetStage();
}

// Leaves progress as it is; AdmResetFull clears that too.
void PlayerAchievement::AdmResetStage() {
    stage = achievementMeta->FirstStage();
    resetTimeEnd.reset();
    notified = false;
}

AchievementDto PlayerAchievement::ToDto(AchievementId achievementId) const {
    using Core::Utils::CommonUtils;
    // Writes the raw stage, not safeStage, or a completed achievement would load as unfinished.
    return AchievementDto{std::string(Core::Utils::EnumName(achievementId)), stage, progress,
                          CommonUtils::TrueOrNull(resetAfterRestart), resetTimeEnd, CommonUtils::TrueOrNull(notified)};
}

}  // namespace Model::Players::SubStates
