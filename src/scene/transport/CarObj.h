#pragma once
// The view of a car, without drawing: something else moves it (the taxi
// controller drives its taxis along the street with tweens); it turns its wheels
// with its horizontal movement and shows whether it drives. The drawn view will
// have the same operations.

#include <string>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "scene/core/Direction2D.h"

namespace Platform {
class Animator;
}

namespace World::Hotel::Transport {

class CarObj : public Platform::Component {
public:
    // --- Set in the template
    Platform::Ref<Platform::Animator> animator;  // optional; its bool "Drive"
    std::vector<Platform::Ref<Platform::Transform>> wheels;
    // Degrees a wheel turns per scene unit of horizontal movement.
    float wheelRotateSpeed = -100;
    World::Core::Direction2D dir = World::Core::Direction2D::right;
    std::string templatePath;

    // --- Shown now
    bool drive = false;

    void SetDrive(bool value);

protected:
    void Awake() override;
    // After the walks and the tweens of the frame have moved it.
    void LateUpdate() override;
    void TurnWheels();

private:
    float posX = 0;
};

// A car of the template at the position under the parent, with its two wheels,
// named after the template (the part after the last "/") and the ending.
template <class Car>
Car& CreateCar(const std::string& templatePath, const std::string& nameEnding, Platform::Transform* parent,
               Platform::Vector3 position);

}  // namespace World::Hotel::Transport
