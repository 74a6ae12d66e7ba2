#include "platform/tween/TweenCore.h"

#include <algorithm>

namespace Platform::Detail {

void TweenCore::RunOnce(std::vector<Callback>& callbacks) {
    // Moved out first: a callback may add callbacks or end the tween that holds them.
    std::vector<Callback> running = std::move(callbacks);
    callbacks.clear();
    for (auto& callback : running)
        if (callback) callback();
}

void TweenCore::GotoPosition(float newPosition) {
    if (!active || completed) return;
    const float full = FullDuration();
    newPosition = std::min(newPosition, full);
    if (!started) {
        if (newPosition < delay) {
            position = newPosition;
            return;
        }
        started = true;
        Startup();
        RunOnce(onStart);
        if (!active) return;
    }
    position = newPosition;
    const float length = Duration();
    const float fraction = length > 0 ? std::clamp((newPosition - delay) / length, 0.0f, 1.0f) : 1.0f;
    Apply(fraction);
    if (!active) return;
    if (onUpdate) {
        Callback update = std::move(onUpdate);
        update();
        if (!active) return;  // killed: what the handler holds goes with it
        if (!onUpdate) onUpdate = std::move(update);
    }
    if (newPosition >= full && !completed) {
        completed = true;
        RunOnce(onComplete);
        if (active && parent == nullptr) Finish();
    }
}

void TweenCore::Kill(bool complete) {
    if (!active) return;
    if (complete && !completed && parent == nullptr) {
        GotoPosition(FullDuration());
        if (!active) return;
    }
    Finish();
}

void TweenCore::Finish() {
    Deactivate();
    RunOnce(onKill);
    // What the callbacks hold (awaiters of the completion among them) is let go now,
    // not when the last handle of the tween goes.
    onStart.clear();
    onComplete.clear();
    onUpdate = nullptr;
}

}  // namespace Platform::Detail
