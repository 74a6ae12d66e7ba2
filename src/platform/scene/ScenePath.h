#pragma once
// The path of a scene object: the names from its root down to it, joined by "/".

#include <string>

namespace Platform {

class GameObject;
class Component;

std::string ScenePath(const GameObject& object);
std::string ScenePath(const Component& component);

}  // namespace Platform
