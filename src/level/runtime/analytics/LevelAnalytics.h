#pragma once
// The level's analytics events, as the running level reports them; the analytics
// module queues them.

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/PlayerItemId.h"

namespace Model::Level {
class LevelMeta;
}

namespace Model::Game {

// Every fact one of the four events may carry; each event fills what it lists.
struct LevelStatData {
    int32_t attempt = 0;  // the current hotel's attempts at this level
    int32_t hotelId = 0;
    int32_t levelNum = 0;
    int32_t levelVersion = 0;
    std::shared_ptr<const Model::Level::LevelMeta> levelMeta;
    std::map<std::string, int32_t> boosters;  // ActiveBoosters::StatDictionary
    std::vector<std::string> activeUpgrades;
    int32_t ticks = 0;
    std::map<Model::Players::PlayerItemId, int32_t> spentOnLevelCounts;
    // The level counters by name, fail counters included.
    std::map<std::string, int32_t> values;
    int32_t secondChances = 0;
    // For an item spend: the player's running spend statistics, this spend, its kind.
    std::map<Model::Players::PlayerItemId, int32_t> playerSpendStats;
    std::map<Model::Players::PlayerItemId, int32_t> spent;
    std::string spendType;
};

class LevelAnalytics {
public:
    virtual ~LevelAnalytics() = default;

    virtual void OnLevelStart(const LevelStatData& data) = 0;
    virtual void OnLevelWin(const LevelStatData& data) = 0;
    virtual void OnLevelLoss(const LevelStatData& data) = 0;
    virtual void OnLevelItemSpend(const LevelStatData& data) = 0;
};

}  // namespace Model::Game
