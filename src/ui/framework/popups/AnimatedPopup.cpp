/*
 * Builds the show and hide animations out of an animator trigger and a delayed callback, so the
 * set duration, not the animator's progress, decides when each one ends. InitBindings puts them
 * into showAnim and hideAnim. The callbacks hold the popup through a Ref and look it up again when
 * they fire.
 */
#include "ui/framework/popups/AnimatedPopup.h"

#include <utility>

#include "foundation/core/log/Log.h"
#include "foundation/engine/TweenKeeper.h"
#include "platform/animation/Animator.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "scene/audio/Sounds.h"

namespace Core::UI::Pref {
namespace {

using Core::Utils::Engine::TweenKeeper;

const Core::Utils::Log& animatedPopupLog() {
    // Created at the first call and shared by all popups of this class.
    static const auto instance = Core::Utils::Log::create<AnimatedPopup>();
    return *instance;
}

void SetGroupInteractable(BasePopup& popup, bool interactable) {
    if (Platform::CanvasGroup* group = popup.canvasGroup.Get()) group->SetInteractable(interactable);
}

}  // namespace

void AnimatedPopup::Register(Platform::ComponentRegistry& registry) {
    registry.AddAbstract<AnimatedPopup>("AnimatedPopup")
        .Extends<BasePopup>()
        .Field("playOpenCloseSounds", &AnimatedPopup::playOpenCloseSounds)
        .Field("animator", &AnimatedPopup::animator)
        .Field("animatorOpenTrigger", &AnimatedPopup::animatorOpenTrigger)
        .Field("animatorCloseTrigger", &AnimatedPopup::animatorCloseTrigger)
        .Field("animatorOpenDuration", &AnimatedPopup::animatorOpenDuration)
        .Field("animatorCloseDuration", &AnimatedPopup::animatorCloseDuration);
}

BasePopup::Anim AnimatedPopup::MakeAnimatorTriggerShowAnim(Platform::Ref<Platform::Animator> animator,
                                                           std::function<std::string()> trigger,
                                                           std::function<float()> duration) {
    return [animator, trigger = std::move(trigger), duration = std::move(duration)](BasePopup& popup, Done done) {
        popup.ShowRaw();
        if (Platform::Animator* a = animator.Get()) a->SetTrigger(trigger());
        // Stays off until the callback below turns it on again, so a duration that is too long
        // also delays the first tap.
        SetGroupInteractable(popup, false);
        TweenKeeper::Sequence(popup.gameObject())
            .InsertCallback(duration(), [self = Platform::Ref<BasePopup>(&popup), done] {
                if (BasePopup* p = self.Get()) SetGroupInteractable(*p, true);
                // Called even when the Ref no longer finds the popup.
                done();
            });
    };
}

BasePopup::Anim AnimatedPopup::MakeAnimatorTriggerHideAnim(Platform::Ref<Platform::Animator> animator,
                                                           std::function<std::string()> trigger,
                                                           std::function<float()> duration) {
    return [animator, trigger = std::move(trigger), duration = std::move(duration)](BasePopup& popup, Done done) {
        if (Platform::Animator* a = animator.Get()) a->SetTrigger(trigger());
        // The generation is noted as the hide begins. If it differs when the callback fires, say 5
        // instead of 4, another animation has taken over and HideRaw must not hide the popup under
        // it; done is called in both cases.
        TweenKeeper::Sequence(popup.gameObject())
            .InsertCallback(duration(), [self = Platform::Ref<BasePopup>(&popup), generation = popup.animGeneration(),
                                         done] {
                if (BasePopup* p = self.Get(); p && p->animGeneration() == generation) p->HideRaw();
                done();
            });
    };
}

void AnimatedPopup::InitBindings() {
    if (!animator) {
        animatedPopupLog().error("Animator is null!");
        // Leaves initialState, showAnim and hideAnim as they were before this call.
        return;
    }
    // The state machine's first frame applies before the first show.
    initialState = [](BasePopup& popup) {
        if (Platform::Animator* a = static_cast<AnimatedPopup&>(popup).animator.Get()) a->Advance(0.01f);
    };
    // Trigger and duration are read through this at each play, so these functions must not outlive
    // the popup. The animator Ref is copied now: assigning another animator later does not reach
    // the two animations, though initialState reads the field when it runs.
    showAnim = MakeAnimatorTriggerShowAnim(
        animator, [this] { return animatorOpenTrigger; }, [this] { return animatorOpenDuration; });
    hideAnim = MakeAnimatorTriggerHideAnim(
        animator, [this] { return animatorCloseTrigger; }, [this] { return animatorCloseDuration; });
}

void AnimatedPopup::Show(Done onComplete) {
    BasePopup::Show(std::move(onComplete));
    // Played once the base call has returned, not from onComplete.
    if (playOpenCloseSounds) Core::Managers::Audio::Sounds::PlayWindowOpened();
}

void AnimatedPopup::HideAndClose(Done onComplete) {
    BasePopup::HideAndClose(std::move(onComplete));
    if (playOpenCloseSounds) Core::Managers::Audio::Sounds::PlayWindowClosed();
}

void AnimatedPopup::OnCloseClick() {
    // Comes before the hide, to keep a second tap from closing the popup again while the animation
    // plays.
    SetInteractable(false);
    HideAndClose();
}

}  // namespace Core::UI::Pref
