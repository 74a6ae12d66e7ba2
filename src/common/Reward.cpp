/*
 * Turns exchanged rewards into Reward values and describes a reward for logs. A list is converted
 * entry by entry, and an entry that cannot be read is dropped without stopping the rest.
 */
#include "common/Reward.h"

#include <fmt/format.h>

#include "common/RewardDto.h"
#include "foundation/core/log/Log.h"

namespace Model::Rewards {

std::string Reward::ToString() const {
    if (itemId == PlayerItemId::avatar) return "Reward avatar:" + avatar.value_or("");
    if (itemId == PlayerItemId::skin) return "Reward skin:" + skin.value_or("");
    return fmt::format("Reward {0}:{1}", Model::Players::ToString(itemId), count);
}

std::vector<Reward> Reward::FromDtos(std::span<const RewardDto> list) {
    std::vector<Reward> rewards;
    rewards.reserve(list.size());
    for (const RewardDto& dto : list) {
        // The result can be shorter than the input, so positions in the two lists need not match.
        if (auto reward = TryCreateRewardFromDto(dto)) rewards.push_back(std::move(*reward));
    }
    return rewards;
}

std::optional<Reward> Reward::TryCreateRewardFromDto(const RewardDto& dto) {
    // The count of the dto is ignored for a skin or avatar: the factories set 1, even where
    // SkinReward left 0.
    if (dto.skin) return Skin(*dto.skin);
    if (dto.avatar) return Avatar(*dto.avatar);
    if (dto.itemId) {
        if (auto item = Core::Utils::TryParse<PlayerItemId>(*dto.itemId)) return Reward(*item, dto.count);
    }
    // Reached both when the item name is absent, logged as empty, and when it is unknown.
    log()->warn(fmt::format("Unknown PlayerItemId: {0}, count: {1}", dto.itemId.value_or(""), dto.count));
    return std::nullopt;
}

const std::shared_ptr<Core::Utils::Log>& Reward::log() {
    static const auto logger = Core::Utils::Log::create("Reward");
    return logger;
}

}  // namespace Model::Rewards
