#include "ui/popups/seasonpass/gold/GoldBenefits.h"

#include "data/player/happenings/HappeningMeta.h"

namespace View::Popups::SeasonPass {

GoldBenefits CountGoldBenefits(const std::vector<Model::Happenings::SeasonPassLevel>& levels) {
    using Model::Players::PlayerItemId;
    GoldBenefits counts;
    for (const auto& level : levels) {
        if (level.goldRewards.size() > 1) {
            ++counts.giftBoxes;
            continue;
        }
        if (level.goldRewards.empty()) continue;
        const auto& reward = level.goldRewards.front();
        switch (reward.itemId) {
            case PlayerItemId::confetti:
            case PlayerItemId::superBloom:
            case PlayerItemId::speedBooster:
            case PlayerItemId::timeBooster:
            case PlayerItemId::moneyBooster: ++counts.boosters; break;
            case PlayerItemId::unlimitedLives: counts.livesMinutes += reward.count; break;
            default:
                if (Model::Players::PlayerItemIdExtensions::IsCoin(reward.itemId)) {
                    counts.coins += reward.count;
                    counts.hasCoins = true;
                }
        }
    }
    return counts;
}

}  // namespace View::Popups::SeasonPass
