#pragma once
// What a field binder may ask while a scene file is loaded: the object a
// reference names, among the objects the file has built.

#include <string>
#include <typeindex>

namespace Platform {

class GameObject;

class SceneFileBindContext {
public:
    virtual ~SceneFileBindContext() = default;
    // The built object at the path; throws std::invalid_argument naming the path
    // when the file has no object there.
    virtual GameObject& Resolve(const std::string& path) = 0;
    // The registered name of a component type, for messages.
    virtual std::string TypeName(std::type_index type) const = 0;
};

}  // namespace Platform
