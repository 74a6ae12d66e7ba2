#pragma once
// A timeline of tweens and callbacks. Each frame the sequence walks from the time it
// had reached to the new one, stopping at every start, end and callback on the way, so
// what lies earlier on the timeline always happens first, also within one long frame.
// Things at the same time happen in the order they were added.

#include <memory>
#include <vector>

#include "platform/tween/TweenCore.h"

namespace Platform::Detail {

class SequenceCore final : public TweenCore {
public:
    SequenceCore() { ease = Ease::linear; }

    float Duration() const override;

    void Insert(float at, std::shared_ptr<TweenCore> tween);
    void InsertCallback(float at, Callback callback);
    void Append(std::shared_ptr<TweenCore> tween) { Insert(Duration(), std::move(tween)); }
    // At the start of the tween appended or inserted last.
    void Join(std::shared_ptr<TweenCore> tween) { Insert(lastStart, std::move(tween)); }
    void AppendInterval(float interval) { length = Duration() + interval; }
    void AppendCallback(Callback callback) { InsertCallback(Duration(), std::move(callback)); }

private:
    struct Entry {
        float start = 0;
        std::shared_ptr<TweenCore> tween;  // or, when empty, a callback
        Callback callback;
        bool fired = false;
    };

    void Apply(float fraction) override;
    void Deactivate() override;
    void AdvanceTo(float target);
    float NextStop(float from, float limit) const;

    std::vector<Entry> entries;
    float length = 0;     // the end set by intervals and callbacks
    float lastStart = 0;  // where Join places a tween
    float reached = -1;   // inner time reached so far; before 0 until the first step
};

}  // namespace Platform::Detail
