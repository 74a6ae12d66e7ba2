/*
 * Turns the wheels by the distance moved in x since the last turn, remembered in lastX; Awake
 * seeds it, so the starting place causes no turn.
 */
#include "scene/transport/CarObj.h"

#include "platform/scene/Quaternion.h"

namespace World::Hotel::Transport {

namespace {
const int32_t driveId = Platform::Animator::StringToHash("Drive");
}  // namespace

void CarObj::Awake() { lastX = transform().position().x; }

void CarObj::SetDrive(bool drive) {
    if (animator) animator->SetBool(driveId, drive);
}

void CarObj::LateUpdate() { TurnWheels(); }

void CarObj::TurnWheels() {
    const float x = transform().position().x;
    if (x == lastX) return;
    // At the default -100, moving 0.5 right gives -50 degrees; moving 0.5 left gives 50, negated
    // to -50.
    float degrees = (x - lastX) * wheelRotateSpeed;
    if (dir == World::Core::Direction2D::left) degrees = -degrees;
    for (const auto& wheel : wheels) {
        if (!wheel) continue;
        wheel->SetLocalRotation(Platform::Quaternion::AngleAxis(degrees, {0, 0, 1}) * wheel->localRotation());
    }
    lastX = x;
}

}  // namespace World::Hotel::Transport
