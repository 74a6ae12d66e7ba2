#pragma once
// Handlers of the achievements that count what a level's end reports: wins, likes,
// smiles, coins, lost guests, matched keys, clean rooms, and the streaks.

#include "services/achievements/handlers/AchievementTypeHandler.h"

namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers {

HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_Wins);
HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_LikesCount);
HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_SmilesCount);
HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_EarnCoinsOnLevel);
HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_LoseGuest);
HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_MatchKeyCount);
HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_WinLevelWithCleanRooms);
// A win whose facts carry no lost-guests count is not counted.
HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_WinLevelWithoutLoseGuest);
HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_DontDropItem);
HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_WinLevelsInARow);
HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_LoseStreak);
// Plays on following days: a play 24 to 48 hours after the last counted one adds a
// day, an earlier one counts nothing, a later one starts again at 1.
HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_PlayEveryDayStreak);

}  // namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers
