#pragma once
// Builds the objects and components of a scene file: a hotel scene into the
// active scene, a UI template under a parent. Every component's fields are set
// before any component of the file wakes (Awake, OnEnable): the objects stay
// inactive while they are built. A file with a walkable area also gets its
// navigation mesh (SceneNavMesh on its first root object).

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneFile.h"

namespace Platform {

class GameObject;
class Transform;

// A file's build worked out once for a registry: its objects in the order they are
// made, each component's type and each field's binder, the objects references name
// by path. For a file built again and again (a template); opaque.
struct SceneFilePlan;

class SceneFileLoader {
public:
    explicit SceneFileLoader(const ComponentRegistry& registry) : registry(registry) {}

    // The file's top-level objects, children of parent (or roots of the active
    // scene). Throws SceneFileError naming the file and the object for an
    // unknown or abstract component type, an unknown field, a value a field
    // cannot take, a missing reference; nothing of the file is left built then.
    std::vector<GameObject*> Build(const SceneFile& file, Transform* parent = nullptr) const;

    // The file's plan, for building it again without finding any name again: the
    // file must stay as it is and outlive the plan. Never throws for what the file
    // holds: a build from the plan fails as Build(file) would, at the same point.
    std::shared_ptr<const SceneFilePlan> Prepare(const SceneFile& file) const;
    // Made for this file by a loader of this registry.
    bool Fits(const SceneFilePlan& plan, const SceneFile& file) const;
    // Every component type (none abstract) and field of the file was found: the plan
    // holds for good, as a registry only grows. One that lacks some builds as the
    // registry stood when it was made.
    static bool IsWhole(const SceneFilePlan& plan);
    // Builds what Build(file, parent) builds; throws std::logic_error for a plan that
    // does not fit.
    std::vector<GameObject*> Build(const SceneFile& file, const SceneFilePlan& plan, Transform* parent) const;

    // Registers the scene of that name with the scene manager: loading it reads
    // and builds the file. The registry must outlive the registration.
    static void RegisterSceneFile(std::string sceneName, std::filesystem::path file,
                                  const ComponentRegistry& registry);

private:
    const ComponentRegistry& registry;
};

}  // namespace Platform
