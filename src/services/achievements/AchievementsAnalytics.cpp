/*
 * Passes achievement reports on to the app's stats object. The app is looked up anew on each call,
 * and a report made before the app or its stats exist is dropped silently.
 */
#include "services/achievements/AchievementsAnalytics.h"

#include "common/App.h"
#include "common/AppProxy.h"
#include "services/analytics/ClickContext.h"
#include "services/analytics/GameStatsModule.h"

namespace Core::AppModule::AchievementModule {

void AchievementsAnalytics::OnAchievementsCounter(const std::vector<Model::AchievementsModel::AchievementId>& ids) {
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    // The cast gives null when stats is empty or is another kind of module, and the counters are
    // then skipped.
    if (auto* stats = app ? dynamic_cast<Core::Managers::Analytics::GameStatsModule*>(app->stats.get()) : nullptr)
        stats->OnAchievementsCounter(ids);
}

void AchievementsAnalytics::OnRewardClick(Model::AchievementsModel::AchievementId id, const Model::Rewards::Reward& reward,
                                          int32_t tier) {
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    if (!app || !app->stats) return;
    Core::Managers::Analytics::ClickContext context;
    context.achievementId = id;
    context.rewardItem = reward.StatisticsKey();
    context.rewardValue = reward.count;
    context.tier = tier;
    // Clicks go through the general stats interface, so unlike the counters they need no
    // GameStatsModule.
    app->stats->OnClick(Core::Managers::Analytics::ButtonId::achievementsReward, context, 1);
}

}  // namespace Core::AppModule::AchievementModule
