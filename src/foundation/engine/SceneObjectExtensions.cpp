/*
 * Small helpers that guard the scene objects they touch: destruction goes through
 * GameObject::Destroy on the object that owns a component or transform, and bad input ends in an
 * early return or a log entry.
 */
#include "foundation/engine/SceneObjectExtensions.h"

#include <stdexcept>
#include <vector>

#include "foundation/core/log/Log.h"
#include "platform/particles/ParticleSystem.h"
#include "platform/scene/GameObject.h"

namespace Core::Utils::Engine {

void TransformExtensions::RemoveAllChildren(::Platform::Transform& self) {
    // Walks a copy of the child list, so the loop does not depend on that list staying unchanged
    // while Destroy runs.
    for (::Platform::Transform* child : std::vector<::Platform::Transform*>(self.children()))
        ::Platform::GameObject::Destroy(&child->gameObject());
}

std::string TransformExtensions::GetObjectPathNavStyle(const ::Platform::Transform& transform) {
    std::string path = transform.gameObject().name();
    // Each parent's name goes in front: for C under B under A the path grows from "C" to "B > C"
    // to "A > B > C".
    for (const ::Platform::Transform* t = transform.parent(); t; t = t->parent()) path = t->gameObject().name() + " > " + path;
    return path;
}

void ComponentExtensions::SafeDestroy(const ::Platform::Ref<::Platform::Component>& component) {
    ::Platform::Component* alive = component.Get();
    // An object already waiting for its destruction is skipped, so a second call in the same frame
    // does nothing.
    if (!alive || alive->gameObject().IsPendingDestroy()) return;
    ::Platform::GameObject::Destroy(&alive->gameObject());
}

void ParticleSystemExtensions::SetSimulationSpeed(::Platform::ParticleSystem* ps, float speed) {
    static const auto log = Core::Utils::Log::create("ParticleSystemExtensions");
    try {
        // Thrown only to reach the handler below, so a null pointer ends as a logged error like
        // other standard exceptions.
        if (!ps) throw std::invalid_argument("no particle system");
        ps->simulationSpeed = speed;
    } catch (const std::exception& e) {
        log->error(std::string("Error: ") + e.what());
    }
}

}  // namespace Core::Utils::Engine
