/*
 * Passes a reward look's state to its animator and remembers it for the times when the animator
 * cannot take it. The flag setters store the value first and then send it if the animator is live;
 * OnEnable sends the stored values again when the look is shown. SeasonPassReward relies on this
 * when it sets up a look before making it visible.
 */
#include "ui/popups/seasonpass/road/SeasonPassRewardComponent.h"

#include <string>

#include "foundation/texts/TextId.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Image.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Text.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/popups/seasonpass/road/RoadTooltips.h"

namespace View::Popups::SeasonPass::RewardRoad {

void SeasonPassRewardComponent::Register(Platform::ComponentRegistry& registry) {
    registry.Add<SeasonPassRewardComponent>("SeasonPassRewardComponent")
        .Field("animator", &SeasonPassRewardComponent::animator)
        .Field("selfBtn", &SeasonPassRewardComponent::selfBtn)
        .Field("img", &SeasonPassRewardComponent::img)
        .Field("readyToCollectTxt", &SeasonPassRewardComponent::readyToCollectTxt)
        .Field("lockObj", &SeasonPassRewardComponent::lockObj)
        .Field("readyForCollectObj", &SeasonPassRewardComponent::readyForCollectObj)
        .Field("collectedObj", &SeasonPassRewardComponent::collectedObj)
        .Field("boxIcon", &SeasonPassRewardComponent::boxIcon)
        .Field("tooltipAnchor", &SeasonPassRewardComponent::tooltipAnchor)
        .Field("text", &SeasonPassRewardComponent::text);
}

Platform::Animator* SeasonPassRewardComponent::LiveAnimator() const {
    Platform::Animator* live = animator.Get();
    return live && live->isActiveAndEnabled() ? live : nullptr;
}

void SeasonPassRewardComponent::SetAnimUnlocked(bool value) {
    unlocked = value;
    if (auto* live = LiveAnimator()) live->SetBool(unlockedParam, value);
}

void SeasonPassRewardComponent::SetAnimReadyToCollect(bool value) {
    readyToCollect = value;
    if (auto* live = LiveAnimator()) live->SetBool(readyToCollectParam, value);
}

void SeasonPassRewardComponent::SetAnimCollected(bool value) {
    collected = value;
    if (auto* live = LiveAnimator()) live->SetBool(collectedParam, value);
}

// A trigger is a one-time request, unlike the stored flags. It is kept pending only if the
// animator was not live; after a direct send nothing is stored, so the next OnEnable does not send
// it a second time.
void SeasonPassRewardComponent::SetAnimCollectedInstantTrigger() {
    auto* live = LiveAnimator();
    collectedInstant = !live;
    if (live) live->SetTrigger(collectedInstantParam);
}

void SeasonPassRewardComponent::OnEnable() {
    auto* live = LiveAnimator();
    // Leaves a pending trigger in place for the next time the look is enabled.
    if (!live) return;
    live->SetBool(unlockedParam, unlocked);
    live->SetBool(readyToCollectParam, readyToCollect);
    live->SetBool(collectedParam, collected);
    if (collectedInstant) live->SetTrigger(collectedInstantParam);
    // Cleared once sent, so this method sends each pending request just once.
    collectedInstant = false;
}

void SeasonPassRewardComponent::ShowBuyGoldenTicketTooltip() {
    ShowTextTooltip(Core::Nls::TextId::SeasonPassScreen_tooltip_buyGoldTicket.GetText());
}

void SeasonPassRewardComponent::ShowTextTooltip(const std::string& title) {
    if (auto* anchor = tooltipAnchor.Get()) ShowRoadTextTooltip(*anchor, title);
}

}  // namespace View::Popups::SeasonPass::RewardRoad
