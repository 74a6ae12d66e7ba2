#pragma once
// A loaded scene: a name and its root objects in order.

#include <string>
#include <vector>

namespace Platform {

class GameObject;

class Scene {
public:
    explicit Scene(std::string name) : sceneName(std::move(name)) {}
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    const std::string& name() const { return sceneName; }
    // Root objects in creation order (destroyed ones are gone at once from the list;
    // ones pending destruction are still there).
    const std::vector<GameObject*>& RootObjects() const { return roots; }

private:
    friend struct SceneRuntime;
    friend class GameObject;
    friend class Transform;

    std::string sceneName;
    std::vector<GameObject*> roots;
};

}  // namespace Platform
