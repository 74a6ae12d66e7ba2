#pragma once
// The in-scene pieces (timers, bubbles, clouds, marks, effects) are scene-file
// templates under the resources, loaded by path ("SceneUI/Orders/GuestZevOrder") and
// built under the container a caller names. The copy keeps the template's name
// (without the "(Clone)" ending) and its component of the asked type is returned.

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/scene/GameObject.h"

namespace Platform {
class ComponentRegistry;
}

namespace World::Hotel {

class SceneTemplateError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class SceneTemplates {
public:
    // The registry templates are built with: the interface's kinds, the hotel's
    // components, animation, particles and input; filled once.
    static Platform::ComponentRegistry& registry();

    // Throws Platform::TemplateNotFoundError for a missing template.
    static Platform::GameObject& Instantiate(std::string_view path, Platform::Transform* container);

    // Throws SceneTemplateError naming the path when the copy lacks the component (the
    // copy is destroyed then).
    template <class T>
    static T& Create(std::string_view path, Platform::Transform* container) {
        Platform::GameObject& object = Instantiate(path, container);
        if (T* component = object.GetComponent<T>()) return *component;
        Platform::GameObject::Destroy(&object);
        throw SceneTemplateError("the template " + std::string(path) + " has not the component it is made for");
    }
};

}  // namespace World::Hotel
