/*
 * Switches between the locked and the broken chain by turning one object on and the other off.
 */
#include "ui/popups/seasonpass/road/SeasonPassChainComponent.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"

namespace View::Popups::SeasonPass::RewardRoad {

void SeasonPassChainComponent::Register(Platform::ComponentRegistry& registry) {
    registry.Add<SeasonPassChainComponent>("SeasonPassChainComponent")
        .Field("lockedChain", &SeasonPassChainComponent::lockedChain)
        .Field("unlockedChain", &SeasonPassChainComponent::unlockedChain);
}

// Both objects are set on each call, so repeated calls are harmless and the two never show
// together when both are present. A missing one is skipped.
void SeasonPassChainComponent::SetUnlocked(bool unlocked) {
    if (auto* chain = lockedChain.Get()) chain->SetActive(!unlocked);
    if (auto* chain = unlockedChain.Get()) chain->SetActive(unlocked);
}

}  // namespace View::Popups::SeasonPass::RewardRoad
