#pragma once
// A countdown in scaled frame time that stands still while its pause condition holds
// or while it is paused by hand, and then calls its action once.

#include <functional>
#include <memory>

namespace Core::Utils {

class PauseableTimer {
public:
    // Answers, at each frame, whether the countdown is paused now.
    using PauseCondition = std::function<bool()>;
    using Action = std::function<void()>;

    PauseableTimer();
    // Running countdowns stop with the timer and never call its action afterwards.
    ~PauseableTimer();
    PauseableTimer(const PauseableTimer&) = delete;
    PauseableTimer& operator=(const PauseableTimer&) = delete;

    PauseableTimer& Reset();
    // An empty condition is the default one: never paused.
    PauseableTimer& Init(float seconds, Action onTimerExceeds, PauseCondition pauseCondition = {});
    PauseableTimer& SetSeconds(float seconds);
    PauseableTimer& SetTimerExceedAction(Action onTimerExceeds);
    PauseableTimer& SetPauseCondition(PauseCondition pauseCondition);

    // Starts a countdown loop (each call one more loop on the same fields).
    void StartTimer();
    // The loop ends at its next step without the action, unless that step's subtraction
    // has already brought the seconds to 0 or below.
    void StopTimer();
    void PauseTimer();
    void ResumeTimer();

    float secondsLeft() const { return state->secondsLeft; }
    bool forcePause() const { return state->forcePause; }
    bool timerStopped() const { return state->timerStopped; }

private:
    struct State {
        float secondsLeft = 0;
        PauseCondition pauseCondition;
        Action onTimerExceeds;
        bool forcePause = false;
        bool timerStopped = false;
    };
    std::shared_ptr<State> state;  // shared with the running loops
};

}  // namespace Core::Utils
