/*
 * Changes a player's achievement records: stage, progress, reset time and notified flag. Each
 * command looks its record up by id, and those that alter the first three announce the change with
 * an event. Collecting a stage is built from the smaller commands, run directly one after another,
 * and ends with the reward.
 */
#include "progress/commands/main/AchievementCommands.h"

#include "data/player/Player.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"
#include "foundation/events/EventsAchievements.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/ArgText.h"
#include "progress/commands/main/RewardCommand.h"

namespace Core::Commands::Main {
namespace {

using Model::Players::SubStates::PlayerAchievement;

// Returns a reference into the player's own data, so callers change the stored record in place. An
// unknown id throws, which stops the command before it changes anything.
PlayerAchievement& AchievementOf(Core::App& app, AchievementId id) {
    PlayerAchievement* achievement = PlayerOf(app).achievements.GetPlayerAchievement(id);
    if (!achievement) throw Core::Utils::KeyNotFoundError("No achievement " + ArgText::Of(id));
    return *achievement;
}

// Call it after the change, since the event carries the id, stage and progress as they are at that
// moment.
void FireChanged(const PlayerAchievement& achievement) {
    Model::GameEvents::GameEvents<Model::GameEvents::Events::AchievementChangedEvent>::Fire(
        Model::GameEvents::Events::AchievementChangedEvent(achievement.id, achievement.stage, achievement.progress));
}

}  // namespace

bool AchievementCompleteStageCommand::Validate(Core::App& app) const {
    // Looks the record up itself instead of through AchievementOf, so that an unknown id is a
    // plain refusal and not an exception.
    const PlayerAchievement* achievement = PlayerOf(app).achievements.GetPlayerAchievement(achievementId);
    return achievement && achievement->IsRewardAvailableNow();
}

void AchievementCompleteStageCommand::Execute(Core::App& app) {
    PlayerAchievement& achievement = AchievementOf(app, achievementId);
    // Counts on from safeStage(), not from the raw stage field.
    achievement.stage = achievement.safeStage() + 1;
    FireChanged(achievement);
}

std::vector<Command::Arg> AchievementCompleteStageCommand::Args() const {
    return {{"achievementId", ArgText::Of(achievementId)}};
}

bool AchievementCollectStageCommand::Validate(Core::App& app) const {
    // Execute runs the completing command without its Validate, so the same condition has to be
    // tested here beforehand.
    return AchievementCompleteStageCommand(achievementId).Validate(app);
}

void AchievementCollectStageCommand::Execute(Core::App& app) {
    // The reward must be copied before the stage is completed, because the lookup goes by the
    // current stage. With safeStage() at 2, the reward is read for that stage, then the stage
    // field becomes 3; reading later would no longer look at the stage being collected.
    const Model::Rewards::Reward reward = AchievementOf(app, achievementId).safeAchievementStage().reward;
    AchievementCompleteStageCommand complete(achievementId);
    complete.Execute(app);
    AchievementSetNotifiedCommand notified(achievementId, false);
    notified.Execute(app);
    // safeStage() is read again here, after completion, so the grant is recorded under the new
    // stage while paying the reward of the old one.
    RewardCommand grant(RewardType::achievementReward, reward, AchievementOf(app, achievementId).safeStage(),
                        std::string(Core::Utils::EnumName(achievementId)));
    grant.Execute(app);
}

std::vector<Command::Arg> AchievementCollectStageCommand::Args() const {
    return {{"achievementId", ArgText::Of(achievementId)}};
}

void AchievementProgressUpdateCommand::Execute(Core::App& app) {
    PlayerAchievement& achievement = AchievementOf(app, achievementId);
    // Adding 3 to a progress of 5 is a step on top of it, and passes the current server time
    // along; setting 3 hands over the value itself, with no time.
    if (achievementUpdateType == AchievementUpdateType::add) {
        achievement.AddProgress(progress, Core::Utils::ServerTime::GetTimeUnixSeconds());
    } else {
        achievement.SetProgress(progress);
    }
    FireChanged(achievement);
}

std::vector<Command::Arg> AchievementProgressUpdateCommand::Args() const {
    return {{"achievementId", ArgText::Of(achievementId)},
            {"progress", ArgText::Of(progress)},
            {"achievementUpdateType", ArgText::Of(achievementUpdateType)}};
}

void AchievementResetTimeUpdateCommand::Execute(Core::App& app) {
    PlayerAchievement& achievement = AchievementOf(app, achievementId);
    achievement.resetTimeEnd = resetTime;
    // The event has no field for the reset time, so a listener that needs it must read it from the
    // achievement.
    FireChanged(achievement);
}

std::vector<Command::Arg> AchievementResetTimeUpdateCommand::Args() const {
    return {{"achievementId", ArgText::Of(achievementId)}, {"resetTime", ArgText::Of(resetTime)}};
}

// Fires no change event, unlike the commands for stage, progress and reset time.
void AchievementSetNotifiedCommand::Execute(Core::App& app) { AchievementOf(app, achievementId).notified = notified; }

std::vector<Command::Arg> AchievementSetNotifiedCommand::Args() const {
    return {{"achievementId", ArgText::Of(achievementId)}, {"notified", ArgText::Of(notified)}};
}

}  // namespace Core::Commands::Main
