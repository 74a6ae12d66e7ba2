#pragma once
// The handle of a tween or a sequence. An empty handle stands for "no tween": every
// operation on it does nothing and it reports itself inactive. The handle keeps the
// tween's record alive, not the tween: once killed or completed it stays inactive.

#include <functional>
#include <memory>

#include "platform/tween/Ease.h"
#include "platform/tween/TweenCore.h"
#include "platform/tween/TweenId.h"

namespace Platform {

class WeakTween;

class Tween {
public:
    using Callback = std::function<void()>;

    Tween() = default;
    explicit Tween(std::shared_ptr<Detail::TweenCore> core) : core(std::move(core)) {}

    Tween& SetEase(Ease ease);
    Tween& SetDelay(float seconds);
    Tween& SetId(TweenId id);
    // Multiplies the time this tween gets each frame; 0 holds it where it is. A tween in
    // a sequence runs on its sequence's time.
    Tween& SetTimeScale(float scale);
    Tween& OnStart(Callback callback);
    // Called after every step; a later call replaces the handler.
    Tween& OnUpdate(Callback callback);
    // Completion callbacks run in the order added, when the tween reaches its end.
    Tween& OnComplete(Callback callback);
    // Kill callbacks run when the tween ends in any way, after its completion callbacks.
    Tween& OnKill(Callback callback);

    void Kill(bool complete = false);
    void Complete() { Kill(true); }
    void Pause();
    void Play();

    bool IsActive() const { return core && core->IsActive(); }
    bool IsPlaying() const { return core && core->IsPlaying(); }
    bool IsComplete() const { return core && core->IsComplete(); }
    float Duration() const { return core ? core->Duration() : 0.0f; }
    float Delay() const { return core ? core->delay : 0.0f; }
    float TimeScale() const { return core ? core->timeScale : 1.0f; }
    TweenId Id() const { return core ? core->id : TweenId{}; }

    WeakTween Weak() const;
    const std::shared_ptr<Detail::TweenCore>& Core() const { return core; }

    explicit operator bool() const { return core != nullptr; }
    bool operator==(const Tween& other) const { return core == other.core; }

protected:
    std::shared_ptr<Detail::TweenCore> core;
};

// A reference that does not keep the tween's record alive.
class WeakTween {
public:
    WeakTween() = default;
    explicit WeakTween(const std::shared_ptr<Detail::TweenCore>& core) : core(core) {}

    Tween Lock() const { return Tween(core.lock()); }
    bool Expired() const { return core.expired(); }

private:
    std::weak_ptr<Detail::TweenCore> core;
};

inline WeakTween Tween::Weak() const { return WeakTween(core); }

}  // namespace Platform
