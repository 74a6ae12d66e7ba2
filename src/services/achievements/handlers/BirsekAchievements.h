#pragma once
// Handlers of the third hotel's own achievements: its fireplace and frozen guests.

#include "services/achievements/handlers/AchievementTypeHandler.h"

namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers::BirsekAchievements {

HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_BCKeepFireplace);

// Three guests thawed at one fire count once; the count of thaws lives in memory
// only and starts again at a level's end and when the fire goes out.
class AchievementHandler_BCTripleWarm final : public AchievementTypeHandler {
public:
    int32_t guestsAtCurrentFire = 0;

protected:
    void OnTrigger(Core::App& app, PlayerAchievement& playerAchievement, AchievementTriggerId triggerId,
                   const AchievementTriggerContext& context) override;
};

}  // namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers::BirsekAchievements
