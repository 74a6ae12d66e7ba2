/*
 * Adapts the level's analytics interface to the analytics module, converting each event's record
 * into the module's report before passing it on.
 */
#pragma once
// The level's analytics events handed to the game's analytics module.

#include "level/runtime/analytics/LevelAnalytics.h"

namespace Core::Managers::Analytics {
class GameStatsModule;
}

namespace Model::Game {

class StatsLevelAnalytics final : public LevelAnalytics {
public:
    explicit StatsLevelAnalytics(Core::Managers::Analytics::GameStatsModule& stats) : stats(stats) {}

    void OnLevelStart(const LevelStatData& data) override;
    void OnLevelWin(const LevelStatData& data) override;
    void OnLevelLoss(const LevelStatData& data) override;
    void OnLevelItemSpend(const LevelStatData& data) override;

private:
    // Held by reference, so the module must outlive this object.
    Core::Managers::Analytics::GameStatsModule& stats;
};

}  // namespace Model::Game
