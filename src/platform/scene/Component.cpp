/*
 * Passes a component's requests on to SceneRuntime, which handles enabling, held updates and late
 * updates, and to the owning object for name and transform. The routine scope is handled here:
 * RoutineToken makes it on first use, StopAllRoutines cancels and frees it, and the destructor
 * frees one that remains. Calls that read the owner need the component to be attached already.
 */
#include "platform/scene/Component.h"

#include "platform/async/CancellationToken.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneRuntime.h"
#include "platform/scene/Transform.h"

namespace Platform {

Component::~Component() {
    if (heldFrom != 0) SceneRuntime::ForgetHold(*this);
    delete routines;
}

Transform& Component::transform() const { return owner->transform(); }
const std::string& Component::name() const { return owner->name(); }

void Component::SetEnabled(bool value) {
    if (enabledSelf == value) return;
    // Stored before the runtime is told, so a nested call with the same value returns at once.
    enabledSelf = value;
    if (value) SceneRuntime::Enable(*this);
    else SceneRuntime::Disable(*this);
}

bool Component::isActiveAndEnabled() const { return running; }

void Component::StopAllRoutines() {
    if (!routines) return;
    // Detached before Cancel, so a callback that calls StopAllRoutines again finds null and cannot
    // delete this scope twice.
    RoutineScope* stopping = routines;
    routines = nullptr;  // routines started from a cancellation callback get a new scope
    stopping->source.Cancel();
    delete stopping;
}

CancellationToken Component::RoutineToken() {
    if (!routines) routines = new RoutineScope();
    // The component's own enabled flag is not asked: a disabled component on an active object
    // still gets a live token.
    if (!owner->activeInHierarchy() || destroyed) {
        // An inactive object runs no routines: hand out a token that is cancelled.
        CancellationSource stopped;
        stopped.Cancel();
        return stopped.Token();
    }
    return routines->source.Token();
}

void Component::HoldUpdates() { SceneRuntime::HoldUpdates(*this); }
void Component::ResumeUpdates() { SceneRuntime::ResumeUpdates(*this); }
void Component::ResumeOnChange(const Transform& watched) {
    SceneRuntime::WatchWhileHeld(*this, HeldWatch::placement, watched);
}
void Component::ResumeOnHierarchyChange(const Transform& watched) {
    SceneRuntime::WatchWhileHeld(*this, HeldWatch::hierarchy, watched);
}
void Component::ResumeOnComponentsChange(const GameObject& watched) { SceneRuntime::WatchWhileHeld(*this, watched); }
std::span<const float> Component::SkippedUpdates() const { return SceneRuntime::SkippedUpdates(*this); }
void Component::SetLateUpdates(bool on) { SceneRuntime::SetLateUpdates(*this, on); }

}  // namespace Platform
