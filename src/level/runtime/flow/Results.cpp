/*
 * Works out the coins a finished level pays, split into parts by source. The base reward must be
 * evaluated before the advert reward, which copies its total. Flags make each evaluation take
 * effect once, so repeated calls can't pay twice.
 */
#include "level/runtime/flow/Results.h"

#include "foundation/core/log/Errors.h"
#include "level/runtime/game/Game.h"

namespace Model::Game {

using Model::Level::GoalType;

void GameResults::EvaluateBaseRewards(const Game& game, bool isWin) {
    if (baseRewardsEvaluated) return;
    const GameValues& values = game.values;
    const Model::Level::LevelMeta& meta = *game.levelMeta;
    // A won hard level with 10 coins, 3 likes, 1 smile and the no-trash rule gives 10 + 6 + 4 + 25
    // = 45, doubled to 90.
    if (isWin) {
        multiplier = meta.hard() ? 2 : 1;
        rewardForRooms = values.roomColorMatched * 4;
        rewardForCoins = values.coins;
        rewardForLikes = values.likes * 2;
        rewardForSmiles = values.smiles * 4;
        // The bonus depends on the level having the rule, not on the fail counters, because a
        // level with a failed restriction isn't won.
        rewardForNoBanish = meta.noBanish() ? coinsForKeptRestriction : 0;
        rewardForNoTrash = meta.noTrash() ? coinsForKeptRestriction : 0;
        rewardForNoExpire = meta.noExpire() ? coinsForKeptRestriction : 0;
    } else {
        multiplier = 1;
        rewardForRooms = rewardForLikes = rewardForSmiles = 0;
        rewardForNoBanish = rewardForNoTrash = rewardForNoExpire = 0;
        // Integer division rounds down, so 7 coins pay 3.
        rewardForCoins = values.coins / 2;
    }
    rewardForVideoAds = 0;
    baseRewardsEvaluated = true;
}

void GameResults::EvaluateVideoAdsReward() {
    if (videoAdsRewardEvaluated) return;
    rewardForVideoAds = BaseRewardCoins();
    videoAdsRewardEvaluated = true;
}

int32_t GameResults::SumOfParts() const {
    return rewardForRooms + rewardForCoins + rewardForLikes + rewardForSmiles + rewardForNoBanish + rewardForNoTrash +
           rewardForNoExpire;
}

int32_t GameResults::BaseRewardCoins() const { return multiplier * SumOfParts(); }

// Parts come without the multiplier: 3 likes answer 6, though a won hard level pays 12 for them.
int32_t GameResults::GetCoinsRewardValue(GoalType goalType) const {
    switch (goalType) {
        case GoalType::coins: return rewardForCoins;
        case GoalType::likes: return rewardForLikes;
        case GoalType::smiles: return rewardForSmiles;
        case GoalType::rooms: return rewardForRooms;
        case GoalType::guests: return 0;
    }
    throw Core::Utils::ArgumentOutOfRangeError("goalType");
}

}  // namespace Model::Game
