#pragma once
// The achievements' reports as the game's analytics sends them: one "counters" event with
// the changed achievements' progress, and the book's collection as the click
// "achievementsReward". Reaches the analytics through the app, so it may be made first.

#include <memory>

#include "services/achievements/AchievementsStats.h"

namespace Core::AppLifetime {
class AppProxy;
}

namespace Core::AppModule::AchievementModule {

class AchievementsAnalytics final : public AchievementsStats {
public:
    explicit AchievementsAnalytics(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy) : appProxy(std::move(appProxy)) {}

    void OnAchievementsCounter(const std::vector<Model::AchievementsModel::AchievementId>& ids) override;
    void OnRewardClick(Model::AchievementsModel::AchievementId id, const Model::Rewards::Reward& reward, int32_t tier) override;

private:
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
};

}  // namespace Core::AppModule::AchievementModule
