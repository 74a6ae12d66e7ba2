/*
 * Describes a reward for display as text and provides the logger of rewards, created on first use.
 */
#include "data/player/Reward.h"

#include <fmt/format.h>

#include "foundation/core/Log.h"

namespace Model::Rewards {

std::string Reward::ToString() const {
    // Avatars and skins are told apart by their name, not their count; a missing name leaves
    // nothing after the colon.
    if (itemId == PlayerItemId::avatar) return "Reward avatar:" + avatar.value_or("");
    if (itemId == PlayerItemId::skin) return "Reward skin:" + skin.value_or("");
    return fmt::format("Reward {0}:{1}", Model::Players::ToString(itemId), count);
}

const std::shared_ptr<Core::Utils::Log>& Reward::log() {
    static const auto logger = Core::Utils::Log::create("Reward");
    return logger;
}

}  // namespace Model::Rewards
