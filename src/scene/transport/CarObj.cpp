#include "scene/transport/CarObj.h"

#include <type_traits>

#include "platform/animation/Animator.h"
#include "platform/scene/GameObject.h"
#include "scene/transport/CarWithDriverObj.h"

namespace World::Hotel::Transport {

void CarObj::Awake() { posX = transform().position().x; }

void CarObj::SetDrive(bool value) {
    drive = value;
    if (animator) animator->SetBool("Drive", value);
}

void CarObj::LateUpdate() { TurnWheels(); }

void CarObj::TurnWheels() {
    const float x = transform().position().x;
    if (x == posX) return;
    float degrees = (x - posX) * wheelRotateSpeed;
    if (dir == World::Core::Direction2D::left) degrees = -degrees;
    for (const auto& wheel : wheels) {
        if (wheel) wheel->SetLocalRotationZ(wheel->localRotationZ() + degrees);
    }
    posX = x;
}

template <class Car>
Car& CreateCar(const std::string& templatePath, const std::string& nameEnding, Platform::Transform* parent,
               Platform::Vector3 position) {
    Platform::GameObject* object =
        Platform::GameObject::Create(templatePath.substr(templatePath.rfind('/') + 1) + nameEnding, parent);
    object->transform().SetPosition(position);
    Platform::GameObject* body = Platform::GameObject::Create("Body", &object->transform());
    std::vector<Platform::Ref<Platform::Transform>> wheels;
    for (const float x : {-0.6f, 0.6f}) {
        Platform::GameObject* wheel = Platform::GameObject::Create(x < 0 ? "WheelBack" : "WheelFront", &body->transform());
        wheel->transform().SetLocalPosition({x, 0, 0});
        wheels.emplace_back(&wheel->transform());
    }
    Car* car = object->AddComponent<Car>();
    car->templatePath = templatePath;
    car->wheels = std::move(wheels);
    if constexpr (std::is_same_v<Car, CarWithDriverObj>) car->flipScaleObj = &body->transform();
    return *car;
}

template CarObj& CreateCar<CarObj>(const std::string&, const std::string&, Platform::Transform*, Platform::Vector3);
template CarWithDriverObj& CreateCar<CarWithDriverObj>(const std::string&, const std::string&, Platform::Transform*,
                                                       Platform::Vector3);

}  // namespace World::Hotel::Transport
