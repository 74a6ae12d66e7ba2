#pragma once
// The state every tween and sequence shares, and the way it moves through its time.
// Users hold tweens through Platform::Tween; this is the part the manager and
// sequences drive.

#include <functional>
#include <vector>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenId.h"

namespace Platform {
class TweenManager;
}

namespace Platform::Detail {

class SequenceCore;

class TweenCore {
public:
    using Callback = std::function<void()>;

    virtual ~TweenCore() = default;
    TweenCore(const TweenCore&) = delete;
    TweenCore& operator=(const TweenCore&) = delete;

    // Length of the tween itself, without its delay.
    virtual float Duration() const { return duration; }
    float FullDuration() const { return delay + Duration(); }

    // Moves the tween to a point of its own time (delay included), starting it when its
    // delay has passed and completing it at its end. Completion kills a tween that is
    // not part of a sequence.
    void GotoPosition(float newPosition);
    // Ends the tween; with complete, it first runs to its end (values and callbacks).
    void Kill(bool complete);

    bool IsActive() const { return active; }
    bool IsPlaying() const { return active && playing; }
    bool IsStarted() const { return started; }
    bool IsComplete() const { return completed; }
    bool IsNested() const { return parent != nullptr; }

    float duration = 0;
    float delay = 0;
    float timeScale = 1;
    Ease ease = defaultEase;
    TweenId id;
    bool playing = true;

    std::vector<Callback> onStart;
    std::vector<Callback> onComplete;
    std::vector<Callback> onKill;
    Callback onUpdate;

protected:
    TweenCore() = default;

    // Called once when the tween starts: value tweens take their start value here.
    virtual void Startup() {}
    // Applies the tween at a fraction (0..1) of its own duration.
    virtual void Apply(float fraction) = 0;
    // Marks the tween and what it holds as ended, without callbacks.
    virtual void Deactivate() { active = false; }

    float position = 0;
    bool active = true;
    bool started = false;
    bool completed = false;
    SequenceCore* parent = nullptr;

    friend class SequenceCore;
    friend class Platform::TweenManager;

private:
    void Finish();
    static void RunOnce(std::vector<Callback>& callbacks);
};

}  // namespace Platform::Detail
