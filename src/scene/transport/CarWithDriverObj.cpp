/*
 * Copies the bound agent's position and direction, then turns the wheels, in that order, so they
 * use this frame's movement.
 */
#include "scene/transport/CarWithDriverObj.h"

#include <cmath>

namespace World::Hotel::Transport {

void CarWithDriverObj::BindTo(World::Core::MoveAgent2D* value) {
    agent = value;
    SetDrive(value != nullptr);
}

void CarWithDriverObj::LateUpdate() {
    if (agent) {
        transform().SetPosition(agent->transform().position());
        dir = agent->dir();
        if (flipScaleObj) {
            Platform::Vector3 scale = flipScaleObj->localScale();
            // The absolute value keeps the size and stops an already mirrored scale from flipping
            // back next frame.
            scale.x = std::abs(scale.x) * (dir == World::Core::Direction2D::right ? 1.0f : -1.0f);
            flipScaleObj->SetLocalScale(scale);
        }
    }
    TurnWheels();
}

}  // namespace World::Hotel::Transport
