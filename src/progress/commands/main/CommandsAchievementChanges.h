/*
 * Adapter that lets the achievements module change player state through its own AchievementChanges
 * interface, without depending on the command classes. It holds nothing but the command module,
 * which the calls share.
 */
#pragma once
// The achievements module's changes as the achievement commands, run through the
// command module (checked, journalled, saved).

#include <memory>

#include "services/achievements/AchievementChanges.h"

namespace Core::Commands {
class CommandsModule;
}

namespace Core::Commands::Main {

class CommandsAchievementChanges final : public Core::AppModule::AchievementModule::AchievementChanges {
public:
    explicit CommandsAchievementChanges(std::shared_ptr<CommandsModule> commands) : commands(std::move(commands)) {}

    void UpdateProgress(Model::AchievementsModel::AchievementId id, int32_t progress, bool add) override;
    void UpdateResetTime(Model::AchievementsModel::AchievementId id, int64_t resetTime) override;
    bool CompleteStage(Model::AchievementsModel::AchievementId id) override;
    bool CollectStage(Model::AchievementsModel::AchievementId id) override;
    void SetNotified(Model::AchievementsModel::AchievementId id, bool notified) override;
    void Reward(const Model::Rewards::Reward& reward, int32_t tier, const std::string& rewardId) override;

private:
    // Shared ownership keeps the command module alive as long as this adapter. It must not be
    // null, since each method dereferences it.
    std::shared_ptr<CommandsModule> commands;
};

}  // namespace Core::Commands::Main
