#pragma once
// One grant to the player: a count of an item, one skin or one avatar.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "common/PlayerItemId.h"

namespace Core::Utils {
class Log;
}

namespace Model::Rewards {

using Model::Players::PlayerItemId;

struct RewardDto;

class Reward {
public:
    PlayerItemId itemId{};
    int32_t count = 0;
    std::optional<std::string> skin;    // character/group/skin of a skin reward
    std::optional<std::string> avatar;  // avatar id of an avatar reward

    Reward() = default;
    Reward(PlayerItemId itemId, int32_t count, std::optional<std::string> skin = std::nullopt,
           std::optional<std::string> avatar = std::nullopt)
        : itemId(itemId), count(count), skin(std::move(skin)), avatar(std::move(avatar)) {}

    static Reward Skin(std::string name) { return Reward(PlayerItemId::skin, 1, std::move(name)); }
    static Reward Avatar(std::string id) { return Reward(PlayerItemId::avatar, 1, std::nullopt, std::move(id)); }

    // One reward per exchanged reward that reads as one, in order.
    static std::vector<Reward> FromDtos(std::span<const RewardDto> list);
    // A skin first, then an avatar, then a known item name; an unknown name gives
    // none, with a warning.
    static std::optional<Reward> TryCreateRewardFromDto(const RewardDto& dto);

    std::string ToString() const;
    std::string StatisticsKey() const { return Model::Players::ToString(itemId); }
    int32_t StatisticsValue() const { return count; }

    bool operator==(const Reward&) const = default;

    static const std::shared_ptr<Core::Utils::Log>& log();
};

// Sums over lists of rewards.
class PlayerRewardExtensions {
public:
    static Rewards::Reward Reward(PlayerItemId itemId, int32_t count) { return Rewards::Reward(itemId, count); }

    // The sum of the counts of the rewards that match; an absent list is empty.
    static int32_t CountRewards(std::span<const Rewards::Reward> rewards,
                                const std::function<bool(const Rewards::Reward&)>& predicate);
    static int32_t CountItems(PlayerItemId itemId, std::span<const Rewards::Reward> rewards);
    static int32_t CountItems(std::span<const Rewards::Reward> rewards, PlayerItemId itemId) {
        return CountItems(itemId, rewards);
    }
    // Coins of either region and reward coins together.
    static int32_t CountAnyCoins(std::span<const Rewards::Reward> rewards);
};

}  // namespace Model::Rewards
