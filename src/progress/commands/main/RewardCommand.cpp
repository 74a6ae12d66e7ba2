/*
 * Hands the rewards and their cause to RewardUtils, which applies them to the player.
 */
#include "progress/commands/main/RewardCommand.h"

#include "progress/RewardUtils.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/ArgText.h"

namespace Core::Commands::Main {

void RewardCommand::Execute(Core::App& app) {
    Model::Rewards::RewardUtils::ApplyRewards(PlayerOf(app), app, rewards, rewardType, rewardTier, rewardId);
}

// An absent tier or id still has its entry, so the list has the same three keys every time.
std::vector<Command::Arg> RewardCommand::Args() const {
    return {{"rewardType", ArgText::Of(rewardType)},
            {"rewardTier", ArgText::Of(rewardTier)},
            {"rewardId", ArgText::Of(rewardId)}};
}

}  // namespace Core::Commands::Main
