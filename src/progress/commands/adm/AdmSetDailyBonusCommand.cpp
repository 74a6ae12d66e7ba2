/*
 * Writes the collected day and its time into the player's daily bonus.
 */
#include "progress/commands/adm/AdmSetDailyBonusCommand.h"

#include "data/player/Player.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/ArgText.h"

namespace Core::Commands::Adm {

void AdmSetDailyBonusCommand::Execute(Core::App& app) {
    auto& bonus = PlayerOf(app).dailyBonus;
    bonus.lastDayNum = lastDayNum;
    // The record counts in seconds while the argument is in milliseconds, so the part-second is
    // dropped: 90500 becomes 90.
    bonus.lastRewardTimeSec = lastRewardClaim.unixMillis / 1000;
}

std::vector<Command::Arg> AdmSetDailyBonusCommand::Args() const {
    return {{"lastRewardClaim", ArgText::Of(lastRewardClaim)}, {"lastDayNum", ArgText::Of(lastDayNum)}};
}

}  // namespace Core::Commands::Adm
