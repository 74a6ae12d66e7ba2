#pragma once
// Granting rewards: the items are added, then the pseudo-items (unlimited-life
// minutes, region-free coins, booster tokens, season-pass tokens, older coins,
// golden-pass items) become their real effects, and the grant is reported.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "common/Reward.h"
#include "common/RewardType.h"

namespace Core {
class App;
}
namespace Model::Players {
class Player;
}

namespace Model::Rewards {

class RewardUtils {
public:
    // rewardType, rewardTier and rewardId are only passed on to analytics. A failure
    // inside an effect stops at that point; what was applied stays applied.
    static void ApplyRewards(Model::Players::Player& player, Core::App& app, const std::vector<Reward>& rewards,
                             Core::Commands::Main::RewardType rewardType, std::optional<int32_t> rewardTier = std::nullopt,
                             const std::optional<std::string>& rewardId = std::nullopt);
    // Afterwards the player holds no unlimited-life minutes, reward coins, season-pass
    // tokens, older coins 1 to 4 or golden-pass items, and fewer than 10 of each
    // booster token.
    static void ConsumeItems(Model::Players::Player& player, Core::App& app);
    // Converts the older coins, once the player holds any, and marks it in the
    // tracking data through a command.
    static void MaybeConvertCurrency(Model::Players::Player& player, Core::App& app);
};

}  // namespace Model::Rewards
