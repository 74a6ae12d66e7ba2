/*
 * Passes the tier, the working flag and the flash on to the photo camera's animators. Both
 * overrides call the base first, which updates the tier objects and the station's own animator,
 * and then reach the animators the base does not write to.
 */
#include "scene/entities/CameraEntityObj.h"

#include "platform/animation/Animator.h"

namespace World::Hotel::Entities {

namespace {
const int32_t tierId = Platform::Animator::StringToHash("tier");
const int32_t workingId = Platform::Animator::StringToHash("working");
const int32_t flashId = Platform::Animator::StringToHash("flash");
}  // namespace

void CameraEntityObj::SetTier(int tier) {
    CommonEntityObj::SetTier(tier);
    if (Platform::Animator* a = animator.Get()) a->SetInteger(tierId, tier);
}

void CameraEntityObj::SetWorking(bool value) {
    CommonEntityObj::SetWorking(value);
    for (const auto& objectAnimator : objectAnimators)
        if (Platform::Animator* a = objectAnimator.Get()) a->SetBool(workingId, value);
}

void CameraEntityObj::PlayFlashAnim() {
    ++flashes;
    if (Platform::Animator* a = animator.Get()) a->SetTrigger(flashId);
}

}  // namespace World::Hotel::Entities
