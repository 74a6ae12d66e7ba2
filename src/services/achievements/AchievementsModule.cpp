#include "services/achievements/AchievementsModule.h"

#include "common/App.h"
#include "common/AppProxy.h"
#include "data/player/Player.h"
#include "data/tables/AchievementMeta.h"

namespace Core::AppModule::AchievementModule {

void AchievementsModule::SetResetAfterRestart(Model::AchievementsModel::AchievementType type, bool value) {
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    if (!app || !app->player()) return;
    for (const auto& achievement : app->player()->achievements.GetAllPlayerAchievement()) {
        if (achievement.achievementMeta->achievementType() != type) continue;
        app->player()->achievements.GetPlayerAchievement(achievement.id)->resetAfterRestart = value;
    }
}

}  // namespace Core::AppModule::AchievementModule
