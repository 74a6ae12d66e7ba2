#include "scene/transport/CarWithDriverObj.h"

namespace World::Hotel::Transport {

void CarWithDriverObj::BindTo(World::Core::MoveAgent2D* value) {
    agent = value;
    SetDrive(value != nullptr);
}

void CarWithDriverObj::LateUpdate() {
    if (World::Core::MoveAgent2D* driver = agent.Get()) {
        transform().SetPosition(driver->transform().position());
        dir = driver->dir();
        if (flipScaleObj) {
            Platform::Vector3 scale = flipScaleObj->localScale();
            scale.x = dir == World::Core::Direction2D::right ? 1.0f : -1.0f;
            flipScaleObj->SetLocalScale(scale);
        }
    }
    TurnWheels();
}

}  // namespace World::Hotel::Transport
