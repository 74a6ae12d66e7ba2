/*
 * Interpolates position and scale from the start values to the finish on each Apply, reading the
 * finish transform afresh so that a moving goal is followed.
 */
#include "foundation/engine/animation/FlyMover.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/scene/GameObject.h"

namespace Core::Utils::Engine::AnimationTools {

// Stores a copy of the position, so later movement of the start transform has no effect.
void FlyMover::SetStartPos(const Platform::Transform& startTr) { startPos = startTr.position(); }

void FlyMover::Apply() {
    Platform::Transform* flying = target.Get();
    Platform::Transform* finish = finishTr.Get();
    if (!flying || !finish) return;
    float p = std::clamp(progress, 0.f, 1.f);
    Platform::Vector3 end = finish->position();
    Platform::Vector3 position = startPos + (end - startPos) * p;
    // Lifts the path along world y: curvature 0.2 over a distance of 10 at progress 0.5 adds 2.
    if (curvatureY != 0)
        position.y += curvatureY * Platform::Vector3::Distance(startPos, end) * std::sin(std::numbers::pi_v<float> * progress);
    flying->SetPosition(position);
    flying->SetLocalScale(startScale + (finishScale - startScale) * p);
}

}  // namespace Core::Utils::Engine::AnimationTools
