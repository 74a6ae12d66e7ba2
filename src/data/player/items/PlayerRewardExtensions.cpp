/*
 * Adds up reward counts over a list; the item and coin variants supply only the predicate for the
 * shared loop in CountRewards.
 */
#include "common/Reward.h"

namespace Model::Rewards {

int32_t PlayerRewardExtensions::CountRewards(std::span<const Rewards::Reward> rewards,
                                             const std::function<bool(const Rewards::Reward&)>& predicate) {
    int32_t sum = 0;
    for (const auto& reward : rewards) {
        // The counts are summed, not the number of matching rewards: two matches of 3 and 4 give
        // 7, and an empty list gives 0.
        if (predicate(reward)) sum += reward.count;
    }
    return sum;
}

int32_t PlayerRewardExtensions::CountItems(PlayerItemId itemId, std::span<const Rewards::Reward> rewards) {
    return CountRewards(rewards, [itemId](const Rewards::Reward& reward) { return reward.itemId == itemId; });
}

int32_t PlayerRewardExtensions::CountAnyCoins(std::span<const Rewards::Reward> rewards) {
    return CountRewards(rewards, [](const Rewards::Reward& reward) {
        return Model::Players::PlayerItemIdExtensions::IsCoin(reward.itemId);
    });
}

}  // namespace Model::Rewards
