#pragma once
// The view of a car that something else moves (the taxis' tweens, a bound driver): it
// turns its wheels to match its horizontal movement and may play a driving animation
// (the animator's bool "Drive").

#include <vector>

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "scene/core/Direction2D.h"

namespace World::Hotel::Transport {

class CarObj : public Platform::Component {
public:
    Platform::Ref<Platform::Animator> animator;  // may be absent
    std::vector<Platform::Ref<Platform::Transform>> wheels;
    // Degrees of wheel turn per scene unit of horizontal movement.
    float wheelRotateSpeed = -100;
    World::Core::Direction2D dir = World::Core::Direction2D::right;

    void SetDrive(bool drive);
    float posX() const { return lastX; }

protected:
    void Awake() override;
    // After the frame's moves (updates and tweens).
    void LateUpdate() override;
    void TurnWheels();

private:
    float lastX = 0;
};

}  // namespace World::Hotel::Transport
