/*
 * Each method builds one achievement command on the stack and runs it at once through the shared
 * CommandsModule. Completing and collecting a stage go through CheckAndExecute, whose bool is
 * handed back to the caller. Progress, reset time, the notified flag and rewards go through
 * ExecuteOrFail and report nothing back.
 */
#include "progress/commands/main/CommandsAchievementChanges.h"

#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/AchievementCommands.h"
#include "progress/commands/main/RewardCommand.h"

namespace Core::Commands::Main {

// The flag picks the update type and progress is passed on unchanged: 3 goes out as add 3 when add
// is true, else as set 3.
void CommandsAchievementChanges::UpdateProgress(Model::AchievementsModel::AchievementId id, int32_t progress, bool add) {
    AchievementProgressUpdateCommand command(id, progress, add ? AchievementUpdateType::add : AchievementUpdateType::set);
    commands->ExecuteOrFail(command);
}

void CommandsAchievementChanges::UpdateResetTime(Model::AchievementsModel::AchievementId id, int64_t resetTime) {
    AchievementResetTimeUpdateCommand command(id, resetTime);
    commands->ExecuteOrFail(command);
}

bool CommandsAchievementChanges::CompleteStage(Model::AchievementsModel::AchievementId id) {
    AchievementCompleteStageCommand command(id);
    return commands->CheckAndExecute(command);
}

bool CommandsAchievementChanges::CollectStage(Model::AchievementsModel::AchievementId id) {
    AchievementCollectStageCommand command(id);
    return commands->CheckAndExecute(command);
}

void CommandsAchievementChanges::SetNotified(Model::AchievementsModel::AchievementId id, bool notified) {
    AchievementSetNotifiedCommand command(id, notified);
    commands->ExecuteOrFail(command);
}

// The tier and rewardId travel with the reward into the command, under the achievementReward type.
void CommandsAchievementChanges::Reward(const Model::Rewards::Reward& reward, int32_t tier, const std::string& rewardId) {
    RewardCommand command(RewardType::achievementReward, reward, tier, rewardId);
    commands->ExecuteOrFail(command);
}

}  // namespace Core::Commands::Main
