#pragma once
// Owns the running tweens and advances them once per frame. A new tween plays from the
// next update on; a tween that completes or is killed leaves the manager at the end of
// the update. The per-frame step allocates nothing.

#include <cstddef>
#include <functional>
#include <memory>
#include <type_traits>
#include <vector>

#include "platform/tween/Sequence.h"
#include "platform/tween/Tween.h"
#include "platform/tween/ValueTween.h"

namespace Platform {

class TweenManager {
public:
    TweenManager() = default;
    TweenManager(const TweenManager&) = delete;
    TweenManager& operator=(const TweenManager&) = delete;
    ~TweenManager();

    // The manager the game's frame loop advances in its tweens phase, by the frame's
    // scaled time; resetting the frame loop forgets its tweens.
    static TweenManager& Main();

    // A hint of how many tweens and sequences run at once, so that starting them does not
    // grow the manager's storage.
    void SetCapacity(std::size_t tweens, std::size_t sequences);

    // From the current value (read when the tween starts) to the end value.
    template <class T>
    Tween To(std::type_identity_t<std::function<T()>> getter, std::type_identity_t<std::function<void(T)>> setter,
             T endValue, float duration) {
        return Add(std::make_shared<Detail::ValueTweenCore<T>>(std::move(getter), std::move(setter),
                                                               std::move(endValue), duration));
    }
    // From a given value to the end value; the setter gets every step.
    template <class T>
    Tween FromTo(T startValue, std::type_identity_t<T> endValue, float duration,
                 std::type_identity_t<std::function<void(T)>> setter) {
        return Add(std::make_shared<Detail::ValueTweenCore<T>>(std::move(startValue), std::move(endValue), duration,
                                                               std::move(setter)));
    }
    Sequence CreateSequence();

    // Advances every playing tween by the frame's scaled time times its own time scale.
    void Update(float deltaTime);

    // Kills the tweens (not those inside sequences) with that id; returns how many.
    int Kill(TweenId id, bool complete = false);
    int KillAll(bool complete = false);
    // Forgets every tween without running any callback (tests, shutdown).
    void Clear();

    // Live tweens and sequences directly in the manager.
    std::size_t ActiveCount() const;

private:
    Tween Add(std::shared_ptr<Detail::TweenCore> core);
    void RemoveEnded();

    std::vector<std::shared_ptr<Detail::TweenCore>> tweens;
    bool updating = false;
};

}  // namespace Platform
