/*
 * Forwards to the animator's sidecar, so a request adds the sidecar and the trigger where either
 * is missing.
 */
#include "foundation/engine/animation/AnimatorExtensions.h"

#include "foundation/engine/animation/AnimatorSidecar.h"

namespace Core::Utils::Engine::AnimationTools {

TaskTrigger& AnimatorExtensions::GetTaskTrigger(Platform::Animator& animator, const std::string& tagName) {
    return AnimatorSidecar::Get(animator).GetTaskTrigger(tagName);
}

}  // namespace Core::Utils::Engine::AnimationTools
