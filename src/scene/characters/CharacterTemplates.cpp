#include "scene/characters/CharacterTemplates.h"

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFile.h"
#include "platform/scene/SceneFileLoader.h"
#include "platform/ui/UITemplates.h"
#include "scene/HotelComponents.h"

namespace World::Hotel::Characters {

Platform::ComponentRegistry& CharacterTemplates::registry() {
    static Platform::ComponentRegistry* instance = [] {
        auto* r = new Platform::ComponentRegistry();  // lives for the process, like the templates
        World::Hotel::RegisterHotelSceneComponents(*r);
        return r;
    }();
    return *instance;
}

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
