#include "platform/scene/SceneManager.h"

#include <map>

#include "platform/scene/SceneErrors.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/scene/Transform.h"
#include "platform/time/FrameLoop.h"

namespace Platform {

namespace {
std::map<std::string, SceneManager::Builder, std::less<>>& Builders() {
    static std::map<std::string, SceneManager::Builder, std::less<>> builders;
    return builders;
}
Signal<Scene&>& LoadedSignal() {
    static Signal<Scene&> signal;
    return signal;
}
}  // namespace

void SceneManager::RegisterScene(std::string name, Builder builder) { Builders()[std::move(name)] = std::move(builder); }

bool SceneManager::HasScene(std::string_view name) { return Builders().find(name) != Builders().end(); }

void SceneManager::ClearRegistry() { Builders().clear(); }

void SceneManager::LoadScene(std::string_view name) {
    auto it = Builders().find(name);
    if (it == Builders().end())
        throw SceneNotFoundError("Scene '" + std::string(name) + "' is not registered");
    if ((FrameLoop::InFrame() && FrameLoop::CurrentPhase() != FramePhase::destroy) || SceneRuntime::Destroying()) {
        // The caller may belong to the scene going away: swap scenes at the frame's end.
        // Asked for while an object is being destroyed (its OnDestroy, say), the swap
        // waits until that object is gone: the scene's roots still hold it meanwhile.
        SceneRuntime::RequestSceneLoad(std::string(name));
        return;
    }
    SceneRuntime::ReplaceActive(std::string(name));
    Builder builder = it->second;  // the builder may register scenes
    Scene& scene = activeScene();
    builder(scene);
    LoadedSignal().Invoke(scene);
    // A load asked for by an object of the scene just replaced follows it.
    if (auto next = SceneRuntime::TakeSceneLoad()) LoadScene(*next);
}

Scene& SceneManager::activeScene() { return SceneRuntime::Active(); }
Scene& SceneManager::keptScene() { return SceneRuntime::Kept(); }
std::vector<Scene*> SceneManager::loadedScenes() { return {&SceneRuntime::Active(), &SceneRuntime::Kept()}; }
const Signal<Scene&>& SceneManager::sceneLoaded() { return LoadedSignal(); }

GameObject* SceneManager::FindRoot(std::string_view name) {
    for (Scene* scene : loadedScenes())
        for (GameObject* root : scene->RootObjects())
            if (root->name() == name) return root;
    return nullptr;
}

GameObject* SceneManager::Find(std::string_view path) {
    std::size_t slash = path.find('/');
    GameObject* root = FindRoot(path.substr(0, slash));
    if (!root || slash == std::string_view::npos) return root;
    Transform* t = root->transform().Find(path.substr(slash + 1));
    return t ? &t->gameObject() : nullptr;
}

}  // namespace Platform
