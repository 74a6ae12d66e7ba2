/*
 * Holds the parts of the soft checks that need the full scene types: finding a context's object,
 * spelling out its path and writing the warning.
 */
#include "foundation/core/log/Requirements.h"

#include <fmt/format.h>

#include "platform/Log.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace Core::Utils {
namespace Detail {

const ::Platform::GameObject* SceneObjectOf(const ::Platform::GameObject* object) { return object; }

// Null is passed on, so a missing component ends as "<null>" in the path.
const ::Platform::GameObject* SceneObjectOf(const ::Platform::Component* component) {
    return component ? &component->gameObject() : nullptr;
}

std::string ScenePathOf(const ::Platform::GameObject* object) {
    if (!object) return "<null>";
    std::vector<const std::string*> names;
    // The climb ends at the root, whose parent is null, and collects names from the leaf up. The
    // loop below runs backwards: Button, Panel, Canvas gives "Canvas > Panel > Button".
    for (const ::Platform::Transform* at = &object->transform(); at; at = at->parent()) {
        names.push_back(&at->gameObject().name());
    }
    std::string path;
    for (auto name = names.rbegin(); name != names.rend(); ++name) {
        if (!path.empty()) path += " > ";
        path += **name;
    }
    return path;
}

void SoftWarning(const std::string& message, const ::Platform::GameObject* context) {
    ::Platform::LogWrite(::Platform::LogLevel::warning, "", message, context);
}

}  // namespace Detail

std::string Requirements::ElementMessage(const std::string& propertyName, std::size_t index,
                                         const std::string& path) {
    // The index counts from zero, so "Element items[2] is null" means the third element.
    return fmt::format("Element {0}[{1}] is null, path: {2}", propertyName, index, path);
}

}  // namespace Core::Utils
