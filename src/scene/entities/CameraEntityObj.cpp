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
    animator->SetInteger(tierId, tier);
}

void CameraEntityObj::SetWorking(bool working) {
    CommonEntityObj::SetWorking(working);
    for (const auto& objectAnimator : objectAnimators)
        if (Platform::Animator* a = objectAnimator.Get()) a->SetBool(workingId, working);
}

void CameraEntityObj::PlayFlashAnim() { animator->SetTrigger(flashId); }

}  // namespace World::Hotel::Entities
