#pragma once
// The scene layer's inner workings, shared by its sources and the frame loop: the life
// calls of components, the frame's lists, the destroy queue and the loaded scenes.

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/scene/Ref.h"

namespace Platform {

class Component;
class GameObject;
class Scene;

// The sources behind an object's destroy token and a component's routine token.
struct DestroyNotice {
    CancellationSource source;
};
struct RoutineScope {
    CancellationSource source;
};

struct SceneRuntime {
    // Life calls, each guarded: an error is logged with the object as context.
    static void Awaken(Component& c);
    static void Enable(Component& c);
    static void Disable(Component& c);
    static void DestroyComponentNow(Component& c);

    // Brings the object's and its subtree's active-in-hierarchy state in line with its
    // own flag and its parent's state.
    static void RefreshActive(GameObject& object);
    static void DestroyNow(GameObject& object);

    // Frame phases.
    static void RunStarts();
    static void RunUpdates();
    static void RunLateUpdates();
    static void RunDestroys();

    static void QueueDestroy(GameObject& object);
    static void QueueDestroy(Component& component);
    static void RequestSceneLoad(std::string name);
    // The scene load asked for and not yet made, taken out of the queue.
    static std::optional<std::string> TakeSceneLoad();
    // Inside the destruction of an object (OnDisable and OnDestroy calls among it).
    static bool Destroying();

    static void DispatchFocus(bool hasFocus);
    static void DispatchPause(bool paused);

    // Destroys the active scene's objects and puts an empty scene of the name in its place.
    static void ReplaceActive(std::string name);
    static Scene& Active();
    static Scene& Kept();
    static void AddRoot(Scene& scene, GameObject& object);
    static void RemoveRoot(GameObject& object);

    // Destroys every object at once and starts with an empty scene.
    static void Reset();
};

}  // namespace Platform
