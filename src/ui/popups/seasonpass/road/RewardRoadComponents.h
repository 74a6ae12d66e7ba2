#pragma once
// The season road's kinds made known to the templates.

namespace Platform {
class ComponentRegistry;
}

namespace View::Popups::SeasonPass::RewardRoad {

void RegisterRewardRoadComponents(Platform::ComponentRegistry& registry);

}  // namespace View::Popups::SeasonPass::RewardRoad
