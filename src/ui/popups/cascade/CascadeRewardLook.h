#pragma once
// How the cascade's views show a slot: the sprite of its target and of its reward's
// item, the reward's count, and whether it is a booster token.

#include <cstdint>
#include <string>

#include "common/PlayerItemId.h"
#include "common/Reward.h"

namespace Core::AppModule::Happenings::Cascade {
class CascadeInfo;
}

namespace View::Popups::Cascade {

// The sprite keys of the sheet.
std::string TargetSpriteKey(const Core::AppModule::Happenings::Cascade::CascadeInfo& cascade, int32_t slot);
std::string ItemSpriteKey(Model::Players::PlayerItemId item);
// Unlimited lives as the short duration of that many minutes, else "x5".
std::string RewardCountText(const Model::Rewards::Reward& reward);
bool IsBoosterToken(Model::Players::PlayerItemId item);

}  // namespace View::Popups::Cascade
