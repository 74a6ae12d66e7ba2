#pragma once
// A behaviour attached to a scene object. Its life is told through a few calls, in this
// order: Awake (once, when the object is first active), OnEnable (each time it becomes
// active and enabled), Start (once, before its first Update), Update and LateUpdate
// (each frame while active and enabled), OnDisable (each time it stops being active and
// enabled, also before destruction), OnDestroy (once, if Awake ran). An error thrown by
// one of these calls is logged and does not stop the others. The template helpers
// (GetComponent and its kin) are defined in GameObject.h: include it to call them.

#include <cstdint>
#include <span>
#include <string>

#include "platform/scene/Object.h"
#include "platform/scene/Ref.h"

namespace Platform {

class GameObject;
class Transform;
class CancellationToken;

class Component : public Object {
public:
    ~Component() override;

    GameObject& gameObject() const { return *owner; }
    Transform& transform() const;
    const std::string& name() const;

    // The enabled flag of the behaviour itself; the object must also be active in the
    // hierarchy for it to run.
    bool enabled() const { return enabledSelf; }
    void SetEnabled(bool value);
    bool isActiveAndEnabled() const;

    // Stops every routine started with StartRoutine; later routines run again. Routines
    // also stop when the object is deactivated or destroyed.
    void StopAllRoutines();
    // The token that routines of this component wait with: cancelled by StopAllRoutines
    // and when the object is deactivated or destroyed.
    CancellationToken RoutineToken();

    // Components of the same object and of its hierarchy.
    template <class T> T* GetComponent() const;
    template <class T> T* GetComponentInChildren(bool includeInactive = false) const;
    template <class T> T* GetComponentInParent() const;

protected:
    Component() = default;

    virtual void Awake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    // A class that does not override these is taken off the frame's lists after the
    // first call; overrides must not call them.
    virtual void Update() { wantsUpdate = false; }
    virtual void LateUpdate() { wantsLateUpdate = false; }
    virtual void OnDisable() {}
    virtual void OnDestroy() {}
    virtual void OnApplicationFocus(bool /*hasFocus*/) {}
    virtual void OnApplicationPause(bool /*paused*/) {}

    // Leaves this component's Update out of the frames to come while it keeps its place
    // among the frame's updates, until it resumes: when it asks, when it stops running, or
    // when something it watches changes. Then OnUpdatesResumed hears the delta times of
    // the frames whose Update was left out, in order.
    void HoldUpdates();
    void ResumeUpdates();
    bool updatesHeld() const { return heldFrom != 0; }
    // While held: resume when the transform's placement or its object's active flag
    // changes; when the hierarchy at or below it changes (Transform::hierarchyVersion);
    // when the object's components change.
    void ResumeOnChange(const Transform& watched);
    void ResumeOnHierarchyChange(const Transform& watched);
    void ResumeOnComponentsChange(const GameObject& watched);
    // The delta times of the frames left out so far (empty when not held).
    std::span<const float> SkippedUpdates() const;
    virtual void OnUpdatesResumed(std::span<const float> /*skippedDeltaTimes*/) {}

    // Takes this component's LateUpdate off the frames to come (false) or puts it back on
    // them (true), for one whose late update has nothing to do for a while. Called from
    // Awake, it decides whether the first enable puts it on them at all.
    void SetLateUpdates(bool on);

private:
    friend class GameObject;
    friend struct SceneRuntime;

    GameObject* owner = nullptr;
    bool enabledSelf = true;
    bool awoken = false;
    bool started = false;
    bool running = false;         // OnEnable ran and OnDisable has not
    bool startQueued = false;
    bool pendingDestroy = false;  // Destroy was asked for
    bool destroyed = false;       // OnDestroy ran or is running
    bool wantsUpdate = true;
    bool wantsLateUpdate = true;
    int updateSlot = -1;
    int lateUpdateSlot = -1;
    std::uint32_t heldFrom = 0;  // the first walk of the updates left out; 0: not held
    std::uint64_t updateOrder = 0;  // its place among the frame's updates, kept while held
    struct RoutineScope* routines = nullptr;
};

}  // namespace Platform
