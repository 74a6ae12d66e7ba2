#pragma once
// Handlers of the achievements that count what the player spends or receives: the
// boosters, the second chance, the chapter presents and the upgrades' prices.

#include "services/achievements/handlers/AchievementTypeHandler.h"

namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers {

HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_UseConfetti);
HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_UseSuperBloom);
HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_UseSuperStaff);
HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_UseTimeMachine);
HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_UseDoubleIncome);
HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_UseSecondChance);
HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_PresentReceived);
HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_SpendCoinsOnUpgrades);
HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_SpendCrystalsOnUpgrades);
HOTEL_ACHIEVEMENT_HANDLER(AchievementHandler_GuestsInHat);

}  // namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers
