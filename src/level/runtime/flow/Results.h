#pragma once
// The coin rewards of a finished level: the base reward, worked out once by the
// win or lose command, and the advert reward, worked out once on top of it.

#include <cstdint>

#include "common/GoalType.h"

namespace Model::Game {

class Game;

class GameResults {
public:
    int32_t multiplier = 1;  // 2 for a won hard level
    bool baseRewardsEvaluated = false;
    bool videoAdsRewardEvaluated = false;
    int32_t rewardForRooms = 0;
    int32_t rewardForCoins = 0;
    int32_t rewardForLikes = 0;
    int32_t rewardForSmiles = 0;
    int32_t rewardForNoBanish = 0;
    int32_t rewardForNoTrash = 0;
    int32_t rewardForNoExpire = 0;
    int32_t rewardForVideoAds = 0;

    static constexpr int32_t coinsForKeptRestriction = 25;

    // Once per level; later calls change nothing.
    void EvaluateBaseRewards(const Game& game, bool isWin);
    // Once per level: the base reward again.
    void EvaluateVideoAdsReward();

    int32_t BaseRewardCoins() const;
    int32_t TotalRewardCoins() const { return BaseRewardCoins() + rewardForVideoAds; }
    // The part that belongs to the goal; an out-of-range error outside the enumeration.
    int32_t GetCoinsRewardValue(Model::Level::GoalType goalType) const;

private:
    int32_t SumOfParts() const;
};

}  // namespace Model::Game
