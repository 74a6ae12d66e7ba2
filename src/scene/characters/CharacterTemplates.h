#pragma once
// The figures of the hotel scene made from their templates: scene files under the
// resources ("Characters/Zev", "Characters/GuestAdventurer", "Characters/ZevShade"),
// read once and kept (UITemplates), built with the in-scene pieces' registry
// (SceneTemplates::registry: the hotel scene's components, the character views among
// them, and the interface's kinds). A copy is named "ROOT(Clone)" and its references
// point into the copy.

#include <string_view>

namespace Platform {
class ComponentRegistry;
class GameObject;
class Transform;
}  // namespace Platform

namespace World::Hotel::Characters {

class CharacterTemplates {
public:
    // Throws Platform::TemplateNotFoundError for a path with no template.
    static Platform::GameObject& Instantiate(std::string_view path, Platform::Transform* parent);
    static Platform::ComponentRegistry& registry();
};

}  // namespace World::Hotel::Characters
