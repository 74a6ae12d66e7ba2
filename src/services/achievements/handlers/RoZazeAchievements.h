#pragma once
// Handlers of the second hotel's own achievements: its taxi stand.

#include "services/achievements/handlers/AchievementTypeHandler.h"

namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers::RoZazeAchievements {

HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_LlCompleteTaxiOrder);
HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_LlEarnCoinsByTaxi);

}  // namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers::RoZazeAchievements
