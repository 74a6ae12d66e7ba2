/*
 * Builds a path by climbing from the object to its root, then joining the names backwards: Room1,
 * Rooms, Hotel gives "Hotel/Rooms/Room1".
 */
#include "platform/scene/ScenePath.h"

#include <vector>

#include "platform/scene/Component.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Platform {

std::string ScenePath(const GameObject& object) {
    std::vector<const std::string*> names;
    for (const Transform* t = &object.transform(); t; t = t->parent()) names.push_back(&t->gameObject().name());
    std::string path;
    for (auto it = names.rbegin(); it != names.rend(); ++it) {
        // Tests the text so far, so a root with an empty name adds no leading slash.
        if (!path.empty()) path += '/';
        path += **it;
    }
    return path;
}

std::string ScenePath(const Component& component) { return ScenePath(component.gameObject()); }

}  // namespace Platform
