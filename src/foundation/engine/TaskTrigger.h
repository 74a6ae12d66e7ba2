#pragma once
// A one-shot awaitable signal tied to a scene object's life, with an optional
// time-out. Animation states call SetResult when they are left; screens await task()
// or TaskOrTimeout. Destroying the object cancels the current wait.

#include <memory>
#include <optional>

#include "platform/async/CancellationToken.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Task.h"

namespace Platform {
class GameObject;
}

namespace Core::Utils {

class TaskTrigger {
public:
    explicit TaskTrigger(Platform::GameObject& sceneObject);
    TaskTrigger(const TaskTrigger&) = delete;
    TaskTrigger& operator=(const TaskTrigger&) = delete;

    // The current wait; a new pending one when there is none.
    Platform::Task<void> task();
    // Completes the current wait and forgets it.
    void SetResult();
    // Cancels the current wait, which stays current.
    void SetCancel();
    // Waits the seconds, then completes and forgets whatever wait is current then.
    Platform::Task<void> ResultOnTimeout(float timeoutSeconds);
    // The first of task() and ResultOnTimeout(timeoutSeconds); the time-out runs on
    // when the wait ends first.
    Platform::Task<void> TaskOrTimeout(float timeoutSeconds);

private:
    struct State {
        std::optional<Platform::CompletionSource<>> utcs;
        Platform::CancellationRegistration onDestroy;
        void SetResult();
        void SetCancel();
    };
    static Platform::Task<void> Timeout(std::shared_ptr<State> state, float seconds);
    static Platform::Task<void> FirstOf(Platform::Task<void> wait, Platform::Task<void> timeout);

    std::shared_ptr<State> state;  // shared with running time-outs
};

}  // namespace Core::Utils
