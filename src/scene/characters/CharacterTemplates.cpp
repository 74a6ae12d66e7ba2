#include "scene/characters/CharacterTemplates.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneFileLoader.h"
#include "platform/ui/UITemplates.h"
#include "scene/SceneTemplates.h"

namespace World::Hotel::Characters {

// The in-scene pieces' registry holds every component of the hotel scene: one filling
// of it serves the figures, the pieces and the hotel scene of a planning session.
Platform::ComponentRegistry& CharacterTemplates::registry() { return SceneTemplates::registry(); }

Platform::GameObject& CharacterTemplates::Instantiate(std::string_view path, Platform::Transform* parent) {
    const auto file = Platform::UITemplates::Load(path);
    if (file->objects.size() != 1)
        throw Platform::SceneFileError(file->fileName, "", "a template has one top-level object, not " +
                                                              std::to_string(file->objects.size()));
    auto roots = Platform::SceneFileLoader(registry()).Build(*file, parent);
    Platform::GameObject& root = *roots.front();
    root.SetName(root.name() + "(Clone)");
    return root;
}

}  // namespace World::Hotel::Characters
