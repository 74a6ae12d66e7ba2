/*
 * Turns gameplay triggers into achievement progress. Each OnTrigger compares the incoming trigger
 * with the one or two it cares about and returns without effect on the rest, so a caller may offer
 * any trigger to any of these handlers. A match ends in AddProgress, with a step of 1 for the
 * handlers that count events and a price from the trigger context for the two that count spending.
 * The bodies here work from their arguments alone and hold no state between calls.
 */
#include "services/achievements/handlers/UsageHandlers.h"

namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers {
namespace {

using Trigger = AchievementTriggerId;

// Shared by the coin and the crystal handler, so both count the same purchases: a bought upgrade
// and a bought speed-up. A new kind of paid upgrade added here reaches both totals at once.
bool IsUpgradePurchase(AchievementTriggerId triggerId) {
    return triggerId == Trigger::upgradeBought || triggerId == Trigger::upgradeSpeedUpBought;
}

}  // namespace

void AchievementHandler_UseConfetti::OnTrigger(Core::App& app, PlayerAchievement& pa, AchievementTriggerId triggerId,
                                               const AchievementTriggerContext&) {
    if (triggerId == Trigger::confettiUsed) AddProgress(1, app, pa);
}

void AchievementHandler_UseSuperBloom::OnTrigger(Core::App& app, PlayerAchievement& pa, AchievementTriggerId triggerId,
                                                 const AchievementTriggerContext&) {
    if (triggerId == Trigger::superBloomUsed) AddProgress(1, app, pa);
}

// The trigger's name differs from the class's here and in the two handlers below, so match them by
// the comparison in the body.
void AchievementHandler_UseSuperStaff::OnTrigger(Core::App& app, PlayerAchievement& pa, AchievementTriggerId triggerId,
                                                 const AchievementTriggerContext&) {
    if (triggerId == Trigger::speedBoosterUsed) AddProgress(1, app, pa);
}

void AchievementHandler_UseTimeMachine::OnTrigger(Core::App& app, PlayerAchievement& pa, AchievementTriggerId triggerId,
                                                  const AchievementTriggerContext&) {
    if (triggerId == Trigger::timeBoosterUsed) AddProgress(1, app, pa);
}

void AchievementHandler_UseDoubleIncome::OnTrigger(Core::App& app, PlayerAchievement& pa,
                                                   AchievementTriggerId triggerId, const AchievementTriggerContext&) {
    if (triggerId == Trigger::moneyBoosterUsed) AddProgress(1, app, pa);
}

void AchievementHandler_UseSecondChance::OnTrigger(Core::App& app, PlayerAchievement& pa,
                                                   AchievementTriggerId triggerId, const AchievementTriggerContext&) {
    if (triggerId == Trigger::secondChanceUsed) AddProgress(1, app, pa);
}

void AchievementHandler_PresentReceived::OnTrigger(Core::App& app, PlayerAchievement& pa,
                                                   AchievementTriggerId triggerId, const AchievementTriggerContext&) {
    if (triggerId == Trigger::presentReceived) AddProgress(1, app, pa);
}

void AchievementHandler_SpendCoinsOnUpgrades::OnTrigger(Core::App& app, PlayerAchievement& pa,
                                                        AchievementTriggerId triggerId,
                                                        const AchievementTriggerContext& context) {
    // The step is the price, not 1: two purchases move this achievement by the sum of their coin
    // costs.
    if (IsUpgradePurchase(triggerId)) AddProgress(Count(context.upgradeCoinsCost), app, pa);
}

void AchievementHandler_SpendCrystalsOnUpgrades::OnTrigger(Core::App& app, PlayerAchievement& pa,
                                                           AchievementTriggerId triggerId,
                                                           const AchievementTriggerContext& context) {
    // Reads the crystal cost of the same triggers, so one purchase can be offered to both spending
    // handlers and each takes its own currency.
    if (IsUpgradePurchase(triggerId)) AddProgress(Count(context.upgradeCrystalCost), app, pa);
}

void AchievementHandler_GuestsInHat::OnTrigger(Core::App& app, PlayerAchievement& pa, AchievementTriggerId triggerId,
                                               const AchievementTriggerContext& context) {
    // Both conditions must hold, so a check-in without the hat flag adds nothing.
    if (triggerId == Trigger::guestCheckedIn && Flag(context.hasHat)) AddProgress(1, app, pa);
}

}  // namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers
