#pragma once
// Scenes by name. A scene is made by the builder registered under its name; loading
// one destroys every object of the active scene (not those kept across loads) and
// builds the new one, which becomes the active scene.

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/reactive/Signal.h"

namespace Platform {

class Scene;
class GameObject;

class SceneManager {
public:
    // Builds the scene's objects; GameObject::Create without a parent puts roots into it.
    using Builder = std::function<void(Scene&)>;

    // A later registration under the same name replaces the earlier one.
    static void RegisterScene(std::string name, Builder builder);
    static bool HasScene(std::string_view name);

    // Throws SceneNotFoundError when no builder has the name. Inside the call: the old
    // scene's objects get OnDisable and OnDestroy, the builder runs, then sceneLoaded.
    static void LoadScene(std::string_view name);

    // The scene new roots go to. Before any load, an empty scene named "".
    static Scene& activeScene();
    // The scene of the objects kept across loads ("DontDestroyOnLoad").
    static Scene& keptScene();
    // Loaded scenes: the active one, then the kept one.
    static std::vector<Scene*> loadedScenes();

    static const Signal<Scene&>& sceneLoaded();

    // Every live component of type T on objects of the loaded scenes (active ones only
    // unless asked), in hierarchy order.
    template <class T> static std::vector<T*> FindObjectsOfType(bool includeInactive = false);
    template <class T> static T* FindObjectOfType(bool includeInactive = false);
    // The first root object of the loaded scenes with the name, or null.
    static GameObject* FindRoot(std::string_view name);
    // An object by path of names from a root ("Root/Child"), or null.
    static GameObject* Find(std::string_view path);

    // Forgets the registered builders (tests).
    static void ClearRegistry();
};

}  // namespace Platform

#include "platform/scene/GameObject.h"
#include "platform/scene/Scene.h"

namespace Platform {
template <class T>
std::vector<T*> SceneManager::FindObjectsOfType(bool includeInactive) {
    std::vector<T*> found;
    for (Scene* scene : loadedScenes())
        for (GameObject* root : scene->RootObjects()) {
            auto part = root->GetComponentsInChildren<T>(includeInactive);
            found.insert(found.end(), part.begin(), part.end());
        }
    return found;
}
template <class T>
T* SceneManager::FindObjectOfType(bool includeInactive) {
    for (Scene* scene : loadedScenes())
        for (GameObject* root : scene->RootObjects())
            if (T* t = root->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
}
}  // namespace Platform
