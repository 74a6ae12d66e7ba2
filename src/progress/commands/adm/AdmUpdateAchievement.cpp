/*
 * Overwrites an achievement's record, lets the record apply its own reset rule, then announces the
 * result. A missing record fails before anything is written or fired.
 */
#include "progress/commands/adm/AdmUpdateAchievement.h"

#include "foundation/core/ServerTime.h"
#include "foundation/events/EventsAchievements.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/ArgText.h"
#include "progress/commands/adm/AdmAchievementLookup.h"

namespace Core::Commands::Adm {

void AdmUpdateAchievement::Execute(Core::App& app) {
    auto& record = AchievementOf(PlayerOf(app), achievementId);
    record.progress = progress;
    record.stage = stage;
    record.resetAfterRestart = resetAfterRestart;
    // Runs after the fields above are set, so it works on the new values and may change them
    // again.
    record.TryToResetProgress(Core::Utils::ServerTime::GetTimeUnixSeconds());
    // Set after the reset attempt, so the given value is the one that stays.
    record.notified = notified;
    // Fired last and with the record's own stage and progress, so listeners get the values left
    // after the reset attempt, which can differ from the arguments.
    Model::GameEvents::GameEvents<Model::GameEvents::Events::AchievementChangedEvent>::Fire(
        Model::GameEvents::Events::AchievementChangedEvent(achievementId, record.stage, record.progress));
}

std::vector<Command::Arg> AdmUpdateAchievement::Args() const {
    return {{"achievementId", ArgText::Of(achievementId)},
            {"progress", ArgText::Of(progress)},
            {"stage", ArgText::Of(stage)},
            {"resetAfterRestart", ArgText::Of(resetAfterRestart)},
            {"notified", ArgText::Of(notified)}};
}

}  // namespace Core::Commands::Adm
