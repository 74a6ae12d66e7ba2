#pragma once
// Checks a scene file against the component registry and the scene's walkable
// area: every component type known and not abstract, every field known with a
// value it can take, every reference naming an object of the tree that has the
// component the field wants, every walk point on the walkable area.

#include <string>
#include <vector>

#include "platform/navigation/NavMesh.h"
#include "platform/scene/ComponentRegistry.h"
#include "platform/scene/SceneFile.h"

namespace Platform {

struct SceneIssue {
    std::string file;
    std::string objectPath;  // the object whose component has the problem
    std::string message;

    std::string Text() const;  // "file: objectPath: message"
};

class SceneValidator {
public:
    explicit SceneValidator(const ComponentRegistry& registry) : registry(registry) {}

    // Walk points are checked on the navigation mesh of the file's walkable area;
    // a file without one has every walk point off it.
    std::vector<SceneIssue> Validate(const SceneFile& scene) const;
    std::vector<SceneIssue> Validate(const SceneFile& scene, const NavMesh& mesh) const;

private:
    const ComponentRegistry& registry;
};

}  // namespace Platform
