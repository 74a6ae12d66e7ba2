/*
 * Creates the records of component types and finds them by name or by class. NewType files each
 * record under both keys, and the registration then fills in its fields and binders through the
 * returned reference. A failed Find gives null, for which NameOf substitutes the C++ type name.
 */
#include "platform/scene/ComponentRegistry.h"

#include <algorithm>

namespace Platform {

const SceneFieldInfo* ComponentTypeInfo::FindField(std::string_view fieldName) const {
    for (auto& field : fields)
        if (field.name == fieldName) return &field;
    return nullptr;
}

const SceneFieldBinder* ComponentTypeInfo::FindBinder(std::string_view fieldName) const {
    // Bind appends to both vectors, so one index serves both; the first match wins, so a field
    // registered before Extends hides the base's namesake.
    for (size_t i = 0; i < fields.size(); ++i)
        if (fields[i].name == fieldName) return &binders[i];
    return nullptr;
}

bool ComponentTypeInfo::Is(std::type_index kind) const {
    return std::find(kinds.begin(), kinds.end(), kind) != kinds.end();
}

const ComponentTypeInfo* ComponentRegistry::Find(std::string_view name) const {
    auto found = byName.find(name);
    return found == byName.end() ? nullptr : found->second;
}

const ComponentTypeInfo* ComponentRegistry::Find(std::type_index type) const {
    auto found = byType.find(type);
    return found == byType.end() ? nullptr : found->second;
}

std::string ComponentRegistry::NameOf(std::type_index type) const {
    auto* info = Find(type);
    return info ? info->name : type.name();
}

ComponentTypeInfo& ComponentRegistry::NewType(std::string name, std::type_index type) {
    // Both checks come before any change, so a throw leaves the registry as it was.
    if (Find(name)) throw std::logic_error("component type " + name + " is registered twice");
    if (Find(type)) throw std::logic_error("the class of component type " + name + " is registered already");
    // Held by pointer, so growing the vector keeps the maps' pointers and the registrations'
    // references valid.
    auto& info = *types.emplace_back(std::make_unique<ComponentTypeInfo>());
    info.name = std::move(name);
    info.type = type;
    info.kinds.push_back(type);
    byName.emplace(info.name, &info);
    byType.emplace(type, &info);
    return info;
}

}  // namespace Platform
