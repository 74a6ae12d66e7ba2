/*
 * Shifts an achievement's reset time through the player's achievements, after making sure that the
 * record exists.
 */
#include "progress/commands/adm/AdmAchievementSkipMinutesToReset.h"

#include "data/player/Player.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/ArgText.h"
#include "progress/commands/adm/AdmAchievementLookup.h"

namespace Core::Commands::Adm {

void AdmAchievementSkipMinutesToReset::Execute(Core::App& app) {
    // The result is dropped on purpose: the call is made for its KeyNotFoundError, which stops the
    // command before the skip when there is no record.
    AchievementOf(PlayerOf(app), achievementId);
    PlayerOf(app).achievements.SkipMinutesToReset(achievementId, minutes);
}

std::vector<Command::Arg> AdmAchievementSkipMinutesToReset::Args() const {
    return {{"achievementId", ArgText::Of(achievementId)}, {"minutes", ArgText::Of(minutes)}};
}

}  // namespace Core::Commands::Adm
