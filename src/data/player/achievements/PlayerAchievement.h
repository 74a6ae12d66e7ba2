#pragma once
// The player's progress in one achievement: the stage reached, the progress towards
// its goal and, for a time-limited stage, when that progress runs out. Times are
// Unix seconds.

#include <cstdint>
#include <memory>
#include <optional>

#include "data/player/achievements/AchievementDto.h"
#include "data/player/achievements/AchievementTypeHandler.h"
#include "data/tables/AchievementMeta.h"

namespace Core {
class App;
}

namespace Model::Players::SubStates {

using Model::AchievementsModel::AchievementId;

class PlayerAchievement {
public:
    // From the achievements table; a stored progress that counted only within its
    // run is not taken over.
    PlayerAchievement(AchievementId id, const std::optional<AchievementDto>& dto);

    AchievementId id;
    const Model::GameData::AchievementData::AchievementMeta* achievementMeta;
    int32_t progress = 0;
    int32_t stage = 0;  // LastStage + 1 once every stage is done
    bool resetAfterRestart = false;
    std::optional<int64_t> resetTimeEnd;
    bool notified = false;
    std::shared_ptr<Model::GameData::AchievementData::AchievementTypeHandler> eventHandler;

    int32_t safeStage() const;
    const Model::GameData::AchievementData::AchievementStageMeta& safeAchievementStage() const {
        return achievementMeta->Get(safeStage());
    }
    int32_t nextGoal() const { return safeAchievementStage().goal; }
    bool isCompleted() const { return stage > achievementMeta->LastStage(); }
    bool isAnyStageCompleted() const { return stage > achievementMeta->FirstStage(); }
    bool IsEmpty() const { return progress == 0 && stage == achievementMeta->FirstStage(); }

    bool IsTimeToReset(int64_t now) const { return resetTimeEnd && *resetTimeEnd - now < 1; }
    int32_t GetProgress(int64_t now) const { return IsTimeToReset(now) ? 0 : progress; }
    bool IsStageCompleted(int64_t now) const { return GetProgress(now) >= nextGoal(); }
    // At the server's current time, while a stage is left.
    bool IsRewardAvailableNow() const;

    // A lapsed window starts over; the first progress of a time-limited stage opens
    // its window at the server's current time.
    void AddProgress(int32_t delta, int64_t now);
    void TryToResetProgress(int64_t now);
    void SetProgress(int32_t newProgress) { progress = newProgress < 0 ? 0 : newProgress; }

    // Within the current hotel's ranges of a restricted stage; never once completed.
    bool IsCurrentHotelAvailable(int32_t currentHotelId, int32_t currentHotelLevel) const;
    // Shown in the book once the furthest hotel has reached a restricted stage's
    // first hotel and level.
    bool IsVisuallyAvailable(int32_t furthestHotelId, int32_t furthestHotelLevel) const;
    // With the player's current and furthest hotels.
    bool IsCurrentHotelAvailable(Core::App& app) const;
    bool IsVisuallyAvailable(Core::App& app) const;

    void AdmResetFull();
    void AdmResetStage();

    AchievementDto ToDto(AchievementId id) const;
};

}  // namespace Model::Players::SubStates
