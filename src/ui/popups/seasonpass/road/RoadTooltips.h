#pragma once
// The two tooltips of the season's road: one text above its source, or a list of
// rewards under a title; both close on a second tap on their source or after 5 s.

#include <span>
#include <string>

#include "common/PlayerItemId.h"

namespace Platform {
class RectTransform;
class Transform;
}  // namespace Platform
namespace Model::Rewards {
class Reward;
}

namespace View::Popups::SeasonPass::RewardRoad {

inline constexpr float roadTooltipSeconds = 5;

void ShowRoadTextTooltip(Platform::RectTransform& source, const std::string& text);
void ShowRoadRewardsTooltip(Model::Players::PlayerItemId hotelCoin, const Platform::Transform& anchor,
                            std::span<const Model::Rewards::Reward> rewards, const std::string& title);

}  // namespace View::Popups::SeasonPass::RewardRoad
