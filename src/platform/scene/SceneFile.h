#pragma once
// The data format shared by hotel scenes and UI templates, as read from a file: a
// tree of named objects, each with a transform and its components, whose fields
// are values or references to objects of the tree by path. A hotel scene also
// carries the walkable area its navigation mesh is built from.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/navigation/WalkableArea.h"
#include "platform/scene/SceneFileValue.h"

namespace Platform {

struct SceneFileTransform {
    Vector3 position;
    float rotation = 0;  // degrees about z, counter-clockwise
    Vector3 scale{1, 1, 1};
};

// The placement of a UI object in its parent's rectangle (see RectTransform).
struct SceneFileRect {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 sizeDelta{100, 100};
    Vector2 anchoredPosition;
};

struct SceneFileComponent {
    std::string type;
    SceneFileValue::Record fields;
};

struct SceneFileObject {
    std::string name;
    bool active = true;
    SceneFileTransform transform;
    // A UI object is placed by its rectangle; its transform's position is then the
    // rectangle's anchored position.
    std::optional<SceneFileRect> rect;
    std::vector<SceneFileComponent> components;
    std::vector<SceneFileObject> children;
};

// A scene file that cannot be read: the file, the object path where it went
// wrong (empty for the file as a whole) and what is wrong.
class SceneFileError : public std::runtime_error {
public:
    SceneFileError(std::string file, std::string objectPath, std::string problem);
    const std::string file, objectPath, problem;
};

struct SceneFile {
    std::string fileName;                 // as messages name the file
    std::vector<SceneFileObject> objects;  // the top-level objects, in file order
    std::optional<WalkableArea> walkableArea;
    // The navigation mesh of walkableArea at the default settings as tile data
    // (NavMesh::TileData), kept by the prepared form; empty: built when loaded.
    std::vector<uint8_t> navMeshTiles;

    // Throws SceneFileError for text that is not the format.
    static SceneFile Parse(std::string_view text, std::string fileName);
    // Also throws SceneFileError when the file cannot be read. A file of the resources
    // is taken from the build's prepared form (SceneFileBinary) while that was made
    // from the same text.
    static SceneFile Load(const std::filesystem::path& path);

    // The object at a path of names joined by "/", starting with a top-level
    // object; the first of equally named siblings. Null when there is none.
    const SceneFileObject* Find(std::string_view path) const;

    // Where the object at the path lies in the scene, through its parents'
    // transforms (a UI object counts at its anchored position: the file alone does
    // not give its parents' rectangles). Null when there is no such object.
    std::optional<Vector3> WorldPosition(std::string_view path) const;
};

}  // namespace Platform
