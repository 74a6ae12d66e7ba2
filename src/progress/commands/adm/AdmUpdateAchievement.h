#pragma once
// Sets an achievement's progress, stage and restart flag, lets a lapsed time window
// reset its progress, sets the notified flag and tells the game it changed.

#include <cstdint>

#include "common/AchievementId.h"
#include "progress/commands/Command.h"

namespace Core::Commands::Adm {

class AdmUpdateAchievement final : public Command {
public:
    AdmUpdateAchievement(Model::AchievementsModel::AchievementId achievementId, int32_t progress, int32_t stage,
                         bool resetAfterRestart, bool notified)
        : achievementId(achievementId), progress(progress), stage(stage), resetAfterRestart(resetAfterRestart),
          notified(notified) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    Model::AchievementsModel::AchievementId achievementId;
    int32_t progress;
    int32_t stage;
    bool resetAfterRestart;
    bool notified;
};

}  // namespace Core::Commands::Adm
