#pragma once
// Builds the objects and components of a scene file: a hotel scene into the
// active scene, a UI template under a parent. Every component's fields are set
// before any component of the file wakes (Awake, OnEnable): the objects stay
// inactive while they are built. A file with a walkable area also gets its
// navigation mesh (SceneNavMesh on its first root object).

#include <filesystem>
#include <string>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneFile.h"

namespace Platform {

class GameObject;
class Transform;

class SceneFileLoader {
public:
    explicit SceneFileLoader(const ComponentRegistry& registry) : registry(registry) {}

    // The file's top-level objects, children of parent (or roots of the active
    // scene). Throws SceneFileError naming the file and the object for an
    // unknown or abstract component type, an unknown field, a value a field
    // cannot take, a missing reference; nothing of the file is left built then.
    std::vector<GameObject*> Build(const SceneFile& file, Transform* parent = nullptr) const;

    // Registers the scene of that name with the scene manager: loading it reads
    // and builds the file. The registry must outlive the registration.
    static void RegisterSceneFile(std::string sceneName, std::filesystem::path file,
                                  const ComponentRegistry& registry);

private:
    const ComponentRegistry& registry;
};

}  // namespace Platform
