#pragma once
// References in scene files: a field of type Ref<GameObject> takes the object at
// the path, Ref<Transform> its transform, Ref<C> its component C (the first one,
// as GetComponent finds it). null leaves the handle empty.

#include <stdexcept>
#include <type_traits>

#include "platform/scene/GameObject.h"
#include "platform/scene/Ref.h"
#include "platform/scene/SceneFileField.h"
#include "platform/scene/Transform.h"

namespace Platform {

template <typename T>
struct SceneFileField<Ref<T>> {
    static constexpr SceneFieldKind kind = SceneFieldKind::reference;

    // The validator checks the component a reference wants; every object has a
    // transform, and a file cannot tell which objects are UI ones.
    static std::type_index Wanted() {
        if constexpr (std::is_same_v<T, GameObject> || std::is_base_of_v<Transform, T>) return typeid(void);
        else return typeid(T);
    }

    static Ref<T> Read(const SceneFileValue& value, SceneFileBindContext& context) {
        if (value.IsNull()) return {};
        const std::string& path = value.ReferencePath();
        GameObject& object = context.Resolve(path);
        if constexpr (std::is_same_v<T, GameObject>) {
            return Ref<T>(&object);
        } else {
            T* component = object.GetComponent<T>();
            if (!component) throw std::invalid_argument("\"" + path + "\" has no " + context.TypeName(typeid(T)));
            return Ref<T>(component);
        }
    }
};

}  // namespace Platform
