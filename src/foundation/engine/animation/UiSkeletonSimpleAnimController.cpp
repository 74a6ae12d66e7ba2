/*
 * Compares the step with the last one seen on each LateUpdate, so an unchanged step never restarts
 * its animation.
 */
#include "foundation/engine/animation/UiSkeletonSimpleAnimController.h"

#include "platform/animation/SkeletonGraphic.h"

namespace Core::Utils::Engine::AnimationTools {

void UiSkeletonSimpleAnimController::LateUpdate() {
    if (animStep == curAnimStep) return;
    // Recorded before the checks, so a step that cannot play is not tried again until animStep
    // changes.
    curAnimStep = animStep;
    Platform::SkeletonGraphic* graphic = uiSkeleton.Get();
    if (!graphic || animStep < 0 || size_t(animStep) >= animSequence.size()) return;
    graphic->SetAnimation(0, animSequence[size_t(animStep)], true);
}

}  // namespace Core::Utils::Engine::AnimationTools
