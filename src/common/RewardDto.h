#pragma once
// The exchanged form of a reward, as server and live-event data carry it.
// JSON members are named as the fields; absent members are not written.

#include <cstdint>
#include <optional>
#include <string>
#include <utility>

#include <nlohmann/json_fwd.hpp>

#include "common/PlayerItemId.h"

namespace Model::Rewards {

struct RewardDto {
    std::optional<std::string> itemId;  // the player item's name; none for a skin or avatar reward
    int32_t count = 0;
    std::optional<std::string> skin;
    std::optional<std::string> avatar;

    RewardDto() = default;
    RewardDto(std::optional<std::string> itemId, int32_t count, std::optional<std::string> skin,
              std::optional<std::string> avatar)
        : itemId(std::move(itemId)), count(count), skin(std::move(skin)), avatar(std::move(avatar)) {}

    static RewardDto SimpleReward(Model::Players::PlayerItemId itemId, int32_t amount) {
        return RewardDto(Model::Players::ToString(itemId), amount, std::nullopt, std::nullopt);
    }
    static RewardDto SimpleReward(std::string itemId, int32_t amount) {
        return RewardDto(std::move(itemId), amount, std::nullopt, std::nullopt);
    }
    static RewardDto SkinReward(std::string skin) { return RewardDto(std::nullopt, 0, std::move(skin), std::nullopt); }
    static RewardDto AvatarReward(std::string avatar) {
        return RewardDto(std::nullopt, 0, std::nullopt, std::move(avatar));
    }

    std::string ToString() const;

    bool operator==(const RewardDto&) const = default;
};

void to_json(nlohmann::json& json, const RewardDto& reward);
void from_json(const nlohmann::json& json, RewardDto& reward);

}  // namespace Model::Rewards
