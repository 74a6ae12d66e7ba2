#pragma once
// Interface templates: scene files (the hotel scenes' format) under the resources,
// loaded by path ("Popups/LevelWin" for "Popups/LevelWin.json"), read once and kept.
// Instantiating builds a copy of the template's root under a parent, named
// "ROOT(Clone)"; references inside the template resolve to the copy's own objects.
// The components are those of the registry: the platform's interface, drawing and
// text kinds, and what the game adds to it.

#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>

namespace Platform {

class ComponentRegistry;
class GameObject;
class Transform;
struct SceneFile;

class TemplateNotFoundError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class UITemplates {
public:
    // Throws TemplateNotFoundError ("Template resource not found: PATH") when there is
    // no such resource, SceneFileError when it is not a template.
    static std::shared_ptr<const SceneFile> Load(std::string_view path);
    // Reads the template as Load does but keeps nothing and tells no read observer, so
    // that another thread may read it (the search path must stay as it is meanwhile).
    static std::shared_ptr<const SceneFile> ReadAside(std::string_view path);
    // Keeps a template read aside, unless one of that path is kept already; the kept one.
    static std::shared_ptr<const SceneFile> Keep(std::string_view path, std::shared_ptr<const SceneFile> file);
    static GameObject& Instantiate(std::string_view path, Transform* parent);
    static GameObject& Instantiate(const SceneFile& file, Transform* parent);
    // Reads the template and every file its components name (animator controllers,
    // skeletons, object clips, sound clips, the fonts of its texts), so that making a
    // copy reads nothing.
    // Fails as Load does, or with the error of the file that cannot be read.
    static void Preload(std::string_view path);
    static void PreloadAssetsOf(const SceneFile& file);
    // Read already (and kept).
    static bool IsLoaded(std::string_view path);

    // The registry templates are built with (the platform's kinds registered).
    static ComponentRegistry& registry();
    // Forgets the templates read so far.
    static void Unload();
};

}  // namespace Platform
