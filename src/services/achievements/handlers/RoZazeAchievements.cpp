/*
 * Counts taxi orders and the coins they bring. Both handlers answer the same taxiOrdered trigger
 * on their own and keep no state, so one order can move both achievements.
 */
#include "services/achievements/handlers/RoZazeAchievements.h"

namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers::RoZazeAchievements {

void AchievementHandler_LlCompleteTaxiOrder::OnTrigger(Core::App& app, PlayerAchievement& pa,
                                                       AchievementTriggerId triggerId, const AchievementTriggerContext&) {
    // Counts the order itself, even when it earned no coins.
    if (triggerId == AchievementTriggerId::taxiOrdered) AddProgress(1, app, pa);
}

void AchievementHandler_LlEarnCoinsByTaxi::OnTrigger(Core::App& app, PlayerAchievement& pa,
                                                     AchievementTriggerId triggerId,
                                                     const AchievementTriggerContext& context) {
    // Adds the coins reported with this order; without that fact 0 is added.
    if (triggerId == AchievementTriggerId::taxiOrdered) AddProgress(Count(context.earnedCoins), app, pa);
}

}  // namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers::RoZazeAchievements
