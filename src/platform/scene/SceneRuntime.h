#pragma once
// The scene layer's inner workings, shared by its sources and the frame loop: the life
// calls of components, the frame's lists, the destroy queue and the loaded scenes.

#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "platform/scene/Ref.h"

namespace Platform {

class Component;
class GameObject;
class Scene;
class Transform;

// The sources behind an object's destroy token and a component's routine token.
struct DestroyNotice {
    CancellationSource source;
};
struct RoutineScope {
    CancellationSource source;
};

enum class HeldWatch : std::uint8_t { placement, hierarchy, components };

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
    static void SetLateUpdates(Component& c, bool on);  // Component::SetLateUpdates

    // Updates held in place (Component::HoldUpdates). WakeHeld resumes the components that
    // watch the transform or object so.
    static void HoldUpdates(Component& c);
    static void ResumeUpdates(Component& c);
    static void WatchWhileHeld(Component& c, HeldWatch kind, const Transform& watched);  // placement or hierarchy
    static void WatchWhileHeld(Component& c, const GameObject& watched);                 // components
    static std::span<const float> SkippedUpdates(const Component& c);
    static void WakeHeld(HeldWatch kind, const void* watched);
    static void ForgetHold(Component& c);  // drops the hold unheard (the component goes)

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
