/*
 * Shows and hides a popup by setting an animator trigger, then waiting for the matching exit
 * trigger or a time limit. MakeAnim serves both directions and lets the popup add its own steps to
 * a sequence started alongside. InitBindings first makes sure that there is an animator and then
 * builds both animations around it.
 */
#include "ui/framework/popups/BaseAnimatedPopup.h"

#include <utility>

#include "foundation/engine/TweenKeeper.h"
#include "foundation/engine/animation/AnimatorExtensions.h"
#include "platform/animation/Animator.h"
#include "platform/async/Task.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "scene/audio/Sounds.h"

namespace Core::UI::Pref {
namespace {

using Core::Utils::Engine::AnimationTools::AnimatorExtensions;
using Core::Utils::Engine::TweenKeeper;

// The wait's end runs `then`; a destroyed object cancels the wait and `then` never runs.
Platform::Task<void> AfterWait(Platform::Task<void> wait, BasePopup::Done then) {
    // Both parameters are taken by value, so they live in the coroutine's frame after the caller
    // has returned.
    co_await wait;
    then();
}

Platform::Sequence SequenceFor(BasePopup& popup, bool showing) {
    Platform::Sequence sequence = TweenKeeper::Sequence(popup.gameObject());
    // An animation accepts any BasePopup; one of another class has no hooks to call, and its
    // sequence stays as created.
    if (auto* animated = dynamic_cast<BaseAnimatedPopup*>(&popup)) {
        if (showing) animated->AddToShowSequence(sequence);
        else animated->AddToHideSequence(sequence);
    }
    return sequence;
}

BasePopup::Anim MakeAnim(Platform::Ref<Platform::Animator> animator, std::string trigger, std::string exitTrigger,
                         float duration, bool showing) {
    return [animator, trigger = std::move(trigger), exitTrigger = std::move(exitTrigger), duration, showing](
               BasePopup& popup, BasePopup::Done done) {
        if (showing) popup.ShowRaw();
        Platform::Animator* a = animator.Get();
        if (a) a->SetTrigger(trigger);
        // The sequence is not kept and finish does not wait for it: steps that last longer than
        // the exit wait are still running when done is called.
        SequenceFor(popup, showing);
        // The generation is read now, while this animation is the current one, and compared when
        // the wait is over. Only a hide makes use of it; done is called for shows, hides and
        // overtaken hides alike.
        auto finish = [self = Platform::Ref<BasePopup>(&popup), generation = popup.animGeneration(), showing, done] {
            // A show begun since (the popup came back from shade) keeps it shown.
            if (BasePopup* p = self.Get(); !showing && p && p->animGeneration() == generation) p->HideRaw();
            done();
        };
        // Without an animator there is no exit trigger to wait for, so done is called before this
        // function returns, and a hide takes effect at once.
        if (!a) {
            finish();
            return;
        }
        auto& exit = AnimatorExtensions::GetTaskTrigger(*a, exitTrigger);
        // Forget lets the wait go on by itself: the animation returns here and finish runs later.
        AfterWait(exit.TaskOrTimeout(duration), finish).Forget();
    };
}

}  // namespace

void BaseAnimatedPopup::Register(Platform::ComponentRegistry& registry) {
    registry.AddAbstract<BaseAnimatedPopup>("BaseAnimatedPopup")
        .Extends<BasePopup>()
        .Field("playOpenCloseSounds", &BaseAnimatedPopup::playOpenCloseSounds)
        .Field("animator", &BaseAnimatedPopup::animator)
        .Field("animatorOpenTrigger", &BaseAnimatedPopup::animatorOpenTrigger)
        .Field("animatorCloseTrigger", &BaseAnimatedPopup::animatorCloseTrigger)
        .Field("animatorOpenExitTrigger", &BaseAnimatedPopup::animatorOpenExitTrigger)
        .Field("animatorCloseExitTrigger", &BaseAnimatedPopup::animatorCloseExitTrigger)
        .Field("animatorOpenDuration", &BaseAnimatedPopup::animatorOpenDuration)
        .Field("animatorCloseDuration", &BaseAnimatedPopup::animatorCloseDuration);
}

BasePopup::Anim BaseAnimatedPopup::MakeAnimatorTriggerShowAnim(Platform::Ref<Platform::Animator> animator,
                                                               std::string triggerName, std::string exitTriggerName,
                                                               float animDuration) {
    return MakeAnim(animator, std::move(triggerName), std::move(exitTriggerName), animDuration, true);
}

BasePopup::Anim BaseAnimatedPopup::MakeAnimatorTriggerHideAnim(Platform::Ref<Platform::Animator> animator,
                                                               std::string triggerName, std::string exitTriggerName,
                                                               float animDuration) {
    return MakeAnim(animator, std::move(triggerName), std::move(exitTriggerName), animDuration, false);
}

void BaseAnimatedPopup::InstallDefaultAnimator() {
    // An assigned animator is kept, and then no canvas group is added either. Otherwise an
    // animator already on the object is taken before a new one is added.
    if (animator) return;
    if (!GetComponent<Platform::CanvasGroup>()) gameObject().AddComponent<Platform::CanvasGroup>();
    Platform::Animator* own = GetComponent<Platform::Animator>();
    animator = own ? own : gameObject().AddComponent<Platform::Animator>();
}

void BaseAnimatedPopup::InitBindings() {
    // Has to come first, because the animations below copy the animator Ref and would not see one
    // installed later.
    InstallDefaultAnimator();
    initialState = [](BasePopup&) {};
    // Names and durations are copied here too, so a change to these fields has no effect on the
    // animations until InitBindings runs again.
    showAnim = MakeAnimatorTriggerShowAnim(animator, animatorOpenTrigger, animatorOpenExitTrigger, animatorOpenDuration);
    hideAnim = MakeAnimatorTriggerHideAnim(animator, animatorCloseTrigger, animatorCloseExitTrigger, animatorCloseDuration);
}

void BaseAnimatedPopup::Show(Done onComplete) {
    BasePopup::Show(std::move(onComplete));
    // Follows the base call directly and does not wait for the opening to complete.
    if (playOpenCloseSounds) Core::Managers::Audio::Sounds::PlayWindowOpened();
}

void BaseAnimatedPopup::HideAndClose(Done onComplete) {
    BasePopup::HideAndClose(std::move(onComplete));
    if (playOpenCloseSounds) Core::Managers::Audio::Sounds::PlayWindowClosed();
}

void BaseAnimatedPopup::OnCloseClick() {
    // Interaction goes off before the hide begins, to keep further taps from starting another
    // close during the animation.
    SetInteractable(false);
    HideAndClose();
}

}  // namespace Core::UI::Pref
