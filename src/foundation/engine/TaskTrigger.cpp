/*
 * Keeps one current wait in a shared state, created on demand by task() and ended by SetResult,
 * SetCancel, a time-out or the destruction of the scene object.
 */
#include "foundation/engine/TaskTrigger.h"

#include "platform/async/Waits.h"
#include "platform/async/WhenAny.h"
#include "platform/scene/GameObject.h"

namespace Core::Utils {

TaskTrigger::TaskTrigger(Platform::GameObject& sceneObject) : state(std::make_shared<State>()) {
    // The state owns this registration, so the callback holds it weakly; a strong pointer could
    // make the state keep itself alive.
    std::weak_ptr<State> weak = state;
    state->onDestroy = sceneObject.DestroyToken().Register([weak] {
        if (auto s = weak.lock()) s->SetCancel();
    });
}

Platform::Task<void> TaskTrigger::task() {
    if (!state->utcs) state->utcs.emplace();
    return state->utcs->task();
}

void TaskTrigger::State::SetResult() {
    if (!utcs) return;
    auto completing = std::move(*utcs);  // forgotten first: an awaiter may ask for the next wait
    utcs.reset();
    completing.TrySetResult();
}

void TaskTrigger::State::SetCancel() {
    // As the cancelled source stays in place, task() keeps returning the cancelled wait until
    // SetResult clears it.
    if (utcs) utcs->TrySetCanceled();
}

void TaskTrigger::SetResult() { state->SetResult(); }
void TaskTrigger::SetCancel() { state->SetCancel(); }

// Takes the shared state rather than the trigger, which may be gone before the delay ends.
Platform::Task<void> TaskTrigger::Timeout(std::shared_ptr<State> s, float seconds) {
    co_await Platform::Delay(seconds);
    s->SetResult();
}

Platform::Task<void> TaskTrigger::ResultOnTimeout(float timeoutSeconds) { return Timeout(state, timeoutSeconds); }

Platform::Task<void> TaskTrigger::FirstOf(Platform::Task<void> wait, Platform::Task<void> timeout) {
    co_await Platform::WhenAny(std::move(wait), std::move(timeout));
}

Platform::Task<void> TaskTrigger::TaskOrTimeout(float timeoutSeconds) {
    // The wait is taken before the time-out starts, so that the time-out finds this wait to
    // complete and not an empty state.
    Platform::Task<void> wait = task();
    Platform::Task<void> timeout = ResultOnTimeout(timeoutSeconds);
    timeout.Forget(Platform::CancelReport::ignore);
    return FirstOf(std::move(wait), std::move(timeout));
}

}  // namespace Core::Utils
