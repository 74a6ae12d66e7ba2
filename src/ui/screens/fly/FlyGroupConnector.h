#pragma once
// Where screens send coins or gems that fly to a pane they do not own: every pane of
// that currency connects its animator while it lives, and a group goes to the one
// connected last (a popup's pane over the hotel view's), or to the one before once
// that one is gone.

#include <cstddef>
#include <memory>

#include "platform/async/Task.h"
#include "platform/reactive/Subscription.h"

namespace Core::Components::Fx::FlyIcons {

class FlyGroupAnimator;
struct FlyGroup;

class FlyGroupConnector {
public:
    FlyGroupConnector();

    // Disposing the handle disconnects the animator. An animator that is a scene
    // component and is destroyed without that is passed over. Throws NullReferenceError
    // "ConnectAnimator: animator is null" for no animator.
    [[nodiscard]] Platform::Subscription ConnectAnimator(FlyGroupAnimator* animator);

    // Runs the group on the animator connected last; with delta 0 or none connected the
    // result has completed already and nothing flies.
    Platform::Task<void> TriggerAnim(const FlyGroup& group);

    // Connected animators still alive.
    std::size_t ConnectedCount() const;

private:
    class Connections;
    std::shared_ptr<Connections> connections;
};

}  // namespace Core::Components::Fx::FlyIcons
