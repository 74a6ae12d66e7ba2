/*
 * Gathers the registration of the season road's component kinds in one call.
 */
#include "ui/popups/seasonpass/road/RewardRoadComponents.h"

#include "platform/scene/ComponentRegistry.h"
#include "ui/popups/seasonpass/road/SeasonPassChainComponent.h"
#include "ui/popups/seasonpass/road/SeasonPassGoldenSafe.h"
#include "ui/popups/seasonpass/road/SeasonPassLevelColumn.h"
#include "ui/popups/seasonpass/road/SeasonPassReward.h"
#include "ui/popups/seasonpass/road/SeasonPassRewardComponent.h"

namespace View::Popups::SeasonPass::RewardRoad {

// Hands the same registry to each kind's own Register, so type and field names stay beside the
// class that owns them. A kind added to this group needs its line here, or this call won't
// register it.
void RegisterRewardRoadComponents(Platform::ComponentRegistry& registry) {
    SeasonPassRewardComponent::Register(registry);
    SeasonPassReward::Register(registry);
    SeasonPassLevelColumn::Register(registry);
    SeasonPassGoldenSafe::Register(registry);
    SeasonPassChainComponent::Register(registry);
}

}  // namespace View::Popups::SeasonPass::RewardRoad
