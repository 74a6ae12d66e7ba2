#pragma once
// Moves an achievement's reset time minutes earlier (not below 0), when it has one.

#include <cstdint>

#include "common/AchievementId.h"
#include "progress/commands/Command.h"

namespace Core::Commands::Adm {

class AdmAchievementSkipMinutesToReset final : public Command {
public:
    AdmAchievementSkipMinutesToReset(Model::AchievementsModel::AchievementId achievementId, int64_t minutes)
        : achievementId(achievementId), minutes(minutes) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    Model::AchievementsModel::AchievementId achievementId;
    int64_t minutes;
};

}  // namespace Core::Commands::Adm
