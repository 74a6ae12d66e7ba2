/*
 * Keeps one gift's level and opened flag, and uses them to choose the tooltip of a tap. Awake
 * subscribes the tap, while the owner supplies the level through Init and the flag through
 * SetCheckIcon. The opening animation is a task that the owner awaits.
 */
#include "ui/screens/hotelview/ChapterGiftIcon.h"

#include "foundation/engine/animation/AnimatorExtensions.h"
#include "foundation/texts/TextId.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ObjectSubscriptions.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/tooltips/SimpleTextTooltip.h"

namespace View::Components {

using Core::Nls::TextId;

void ChapterGiftIcon::Awake() {
    if (auto* button = btn.Get())
        Platform::ObjectSubscriptions::Bind(*this, button->onClick.Subscribe([this] { ShowTooltip(); }));
}

void ChapterGiftIcon::ShowTooltip() {
    const Platform::Transform* anchor = tooltipAnchor.Get();
    if (!anchor) anchor = &transform();
    // An opened gift gets the reward text; an unopened one names the level to complete, so a gift
    // at level 15 passes 15 to the text.
    std::string text = checkVisible ? TextId::ChapterGift_earnedRewardTooltip.GetText()
                                    : TextId::ChapterGift_completeLevelTooltip.GetText(levelNum);
    Tooltips::SimpleTextTooltip::ShowIfNotShownAndHideAt(*anchor, std::move(text), 5);
}

// Leaves the opened flag as it was, so the owner sets it separately.
void ChapterGiftIcon::Init(int32_t level) {
    levelNum = level;
    if (auto* anim = animator.Get()) {
        anim->SetTrigger(initTrigger);
        // Drops an opening request not yet consumed, which could otherwise play on the freshly
        // reset gift.
        anim->ResetTrigger(openTrigger);
    }
}

void ChapterGiftIcon::SetCheckIcon(bool visible) {
    // The flag is kept even without a mark object, because the tooltip and the owner's animation
    // check read it.
    checkVisible = visible;
    if (auto* mark = checkIcon.Get()) mark->SetActive(visible);
}

Platform::Task<void> ChapterGiftIcon::PlayOpeningAnim() {
    Platform::Animator* anim = animator.Get();
    if (!anim) co_return;
    anim->ResetTrigger(initTrigger);
    anim->SetTrigger(openTrigger);
    // Finishes only when the clip raises its tag, so a clip without the tag would keep the caller
    // waiting. The check mark is not changed here.
    co_await Core::Utils::Engine::AnimationTools::AnimatorExtensions::GetTaskTrigger(*anim, openedTag).task();
}

void ChapterGiftIcon::Register(Platform::ComponentRegistry& registry) {
    registry.Add<ChapterGiftIcon>("ChapterGiftIcon")
        .Field("checkIcon", &ChapterGiftIcon::checkIcon)
        .Field("btn", &ChapterGiftIcon::btn)
        .Field("tooltipAnchor", &ChapterGiftIcon::tooltipAnchor)
        .Field("animator", &ChapterGiftIcon::animator);
}

}  // namespace View::Components
