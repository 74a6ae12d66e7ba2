/*
 * Runs a countdown as a coroutine that shares ownership of the timer's state, so a loop waiting
 * for a frame can outlive the timer object. The setters, pause and stop calls just write fields,
 * which the loop reads as it steps. Several loops started on one timer all subtract from the same
 * seconds.
 */
#include "foundation/engine/PauseableTimer.h"

#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/time/Time.h"

namespace Core::Utils {

PauseableTimer::PauseableTimer() : state(std::make_shared<State>()) {}

// The action is cleared as well as the flag set, because a loop tests the seconds before the flag.
// Lowering forcePause lets a paused loop leave its inner wait and reach those tests; otherwise it
// would wait on and keep the state alive.
PauseableTimer::~PauseableTimer() {
    state->timerStopped = true;
    state->onTimerExceeds = nullptr;
    state->pauseCondition = nullptr;  // the owner of the condition may be going too
    state->forcePause = false;
}

// Overwrites the shared state in place, so running loops see it too. It also lowers timerStopped,
// which Init and StartTimer leave as it is.
PauseableTimer& PauseableTimer::Reset() {
    *state = State{};
    return *this;
}

PauseableTimer& PauseableTimer::Init(float seconds, Action onTimerExceeds, PauseCondition pauseCondition) {
    state->secondsLeft = seconds;
    state->onTimerExceeds = std::move(onTimerExceeds);
    state->pauseCondition = std::move(pauseCondition);
    return *this;
}

PauseableTimer& PauseableTimer::SetSeconds(float seconds) {
    state->secondsLeft = seconds;
    return *this;
}

PauseableTimer& PauseableTimer::SetTimerExceedAction(Action onTimerExceeds) {
    state->onTimerExceeds = std::move(onTimerExceeds);
    return *this;
}

PauseableTimer& PauseableTimer::SetPauseCondition(PauseCondition pauseCondition) {
    state->pauseCondition = std::move(pauseCondition);
    return *this;
}

namespace {
template <class S>
Platform::Task<void> Countdown(std::shared_ptr<S> s) {
    for (;;) {
        if (s->secondsLeft <= 0) {
            if (s->onTimerExceeds) {
                auto action = s->onTimerExceeds;  // the action may change the timer
                action();
            }
            co_return;
        }
        if (s->timerStopped) co_return;
        // Waits at least one frame, and after a pause subtracts only the last frame's time, so
        // paused frames cost nothing.
        do {
            co_await Platform::NextFrame();
        } while (s->forcePause || (s->pauseCondition && s->pauseCondition()));
        s->secondsLeft -= Platform::Time::deltaTime();
    }
}
}  // namespace

void PauseableTimer::StartTimer() { Countdown(state).Forget(Platform::CancelReport::ignore); }
void PauseableTimer::StopTimer() { state->timerStopped = true; }
void PauseableTimer::PauseTimer() { state->forcePause = true; }
void PauseableTimer::ResumeTimer() { state->forcePause = false; }

}  // namespace Core::Utils
