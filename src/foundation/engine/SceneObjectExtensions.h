#pragma once
// Helpers over scene objects: emptying a container, naming an object by its path for
// warnings, destroying a component's object safely, a particle system's speed.

#include <string>

#include "platform/scene/Ref.h"

namespace Platform {
class Component;
class ParticleSystem;
class Transform;
}  // namespace Platform

namespace Core::Utils::Engine {

namespace TransformExtensions {
// Destroys every child's object at the end of the frame (they stay children until then).
void RemoveAllChildren(::Platform::Transform& self);
// The names from the root down to the object, joined by " > ".
std::string GetObjectPathNavStyle(const ::Platform::Transform& transform);
}  // namespace TransformExtensions

namespace ComponentExtensions {
// Destroys the component's object unless the component is missing or already destroyed.
void SafeDestroy(const ::Platform::Ref<::Platform::Component>& component);
}  // namespace ComponentExtensions

namespace ParticleSystemExtensions {
// 0 pauses, 1 resumes; an error is logged ("Error: " and its text), not thrown.
void SetSimulationSpeed(::Platform::ParticleSystem* ps, float speed);
}  // namespace ParticleSystemExtensions

}  // namespace Core::Utils::Engine
