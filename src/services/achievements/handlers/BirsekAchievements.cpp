/*
 * Counts the seconds a fireplace burned and the fires that thawed three guests. The first handler
 * keeps no state, while the second counts thaws in its own object between triggers.
 */
#include "services/achievements/handlers/BirsekAchievements.h"

namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers::BirsekAchievements {

using Trigger = AchievementTriggerId;

void AchievementHandler_BCKeepFireplace::OnTrigger(Core::App& app, PlayerAchievement& pa, AchievementTriggerId triggerId,
                                                   const AchievementTriggerContext& context) {
    // The seconds are added once, when the fire goes out; without that fact 0 is added.
    if (triggerId == Trigger::fireplaceOut) AddProgress(Count(context.fireplaceFiredSeconds), app, pa);
}

void AchievementHandler_BCTripleWarm::OnTrigger(Core::App& app, PlayerAchievement& pa, AchievementTriggerId triggerId,
                                                const AchievementTriggerContext&) {
    if (IsLevelEnd(triggerId) || triggerId == Trigger::fireplaceOut) {
        guestsAtCurrentFire = 0;
    } else if (triggerId == Trigger::guestJustThawed) {
        // The test reads the count before the increment: the thaws see 0, 1, 2, 3, so the third
        // adds 1 and a fourth at the same fire adds nothing.
        if (guestsAtCurrentFire++ == 2) AddProgress(1, app, pa);
    }
}

}  // namespace Core::AppModule::AchievementModule::AchievementTypeEventHandler::Handlers::BirsekAchievements
