#pragma once
// The guest figure's animator as the guest's view drives it: one pending trigger at a
// time (setting a trigger first resets the one set before, so of several set in one
// frame only the last fires) and awaitable ends of animations, completed by the
// GuestAnimSmb behaviours of the states that end them.

#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "platform/async/Task.h"
#include "platform/scene/Component.h"
#include "scene/characters/GuestAnimTrigger.h"

namespace Platform {
class Animator;
class StateMachineBehaviour;
}
namespace Core::Utils {
class TaskTrigger;
}

namespace World::Hotel::Characters::GuestAnim {

class GuestAnimator : public Platform::Component {
public:
    GuestAnimator();
    ~GuestAnimator() override;

    // The animator on the same object, looked up on first use and then kept.
    Platform::Animator* animator();

    void SetTrigger(const std::string& id);
    // Some parameter of the controller bears the name.
    bool HasParameter(std::string_view name);
    // The next end of the animation: a wait that completes when a state reporting the
    // key is left; made on first use, cancelled when the object is destroyed.
    ::Core::Utils::TaskTrigger& GetTaskTrigger(GuestAnimTrigger key);
    Platform::Task<void> WaitFor(GuestAnimTrigger key);
    // Completes the pending wait of the key, if someone waits.
    void Complete(GuestAnimTrigger key);

    float speed();
    void SetSpeed(float value);

    const std::optional<std::string>& prevTriggerId() const { return prevTrigger; }

private:
    Platform::Animator* animator0 = nullptr;
    std::map<GuestAnimTrigger, std::unique_ptr<::Core::Utils::TaskTrigger>> animTriggers;
    std::optional<std::string> prevTrigger;
};

// On the animator states that end an awaited animation: when the state is left, the
// guest animator of the animator's object completes the trigger of `exitAnimTrigger`.
class GuestAnimSmb;

// Makes "GuestAnimSmb" (field "exitAnimTrigger", a trigger's name) known to animator
// controllers; calling it again does nothing.
void RegisterGuestAnimSmb();

}  // namespace World::Hotel::Characters::GuestAnim
