/*
 * Places tweens and callbacks on one timeline and plays them by inner time. Apply turns the
 * sequence's fraction into a target time, and AdvanceTo walks there from the time reached before,
 * with NextStop naming the next point to halt at.
 */
#include "platform/tween/SequenceCore.h"

#include <algorithm>
#include <stdexcept>

namespace Platform::Detail {

float SequenceCore::Duration() const {
    float end = length;
    for (const auto& entry : entries)
        if (entry.tween) end = std::max(end, entry.start + entry.tween->FullDuration());
    return end;
}

// The sequence shares ownership of the tween, while the tween points back with a raw parent
// pointer. That pointer also keeps it from finishing by itself at its end.
void SequenceCore::Insert(float at, std::shared_ptr<TweenCore> tween) {
    if (!tween) return;
    if (tween.get() == this || tween->IsNested() || tween->IsStarted())
        throw std::logic_error("A tween can be put in one sequence only, before it has started");
    at = std::max(at, 0.0f);
    tween->parent = this;
    lastStart = at;
    if (!active) tween->Deactivate();
    entries.push_back(Entry{at, std::move(tween), {}, false});
}

void SequenceCore::InsertCallback(float at, Callback callback) {
    if (!callback) return;
    at = std::max(at, 0.0f);
    // Duration looks only at tweens, so a callback past the end must push the length: one at 3 s
    // makes a 2 s sequence last 3 s.
    length = std::max(length, at);
    entries.push_back(Entry{at, nullptr, std::move(callback), false});
}

void SequenceCore::Apply(float fraction) {
    const float total = Duration();
    AdvanceTo(fraction >= 1.0f ? total : EaseValue(ease, fraction) * total);
}

// Both bounds are exclusive. As the reached time begins at -1, things at time 0 still count as a
// stop.
float SequenceCore::NextStop(float from, float limit) const {
    float next = limit;
    auto consider = [&](float t) {
        if (t > from && t < next) next = t;
    };
    for (const auto& entry : entries) {
        if (entry.tween) {
            if (!entry.tween->IsActive() || entry.tween->IsComplete()) continue;
            consider(entry.start);
            consider(entry.start + entry.tween->FullDuration());
        } else if (!entry.fired) {
            consider(entry.start);
        }
    }
    return next;
}

// From 0.9 to 1.5, with one tween ending at 1 and another starting there, the walk halts at 1 and
// then goes on to 1.5.
void SequenceCore::AdvanceTo(float target) {
    do {
        // An ease that swings back (back, elastic) moves the inner time backwards for a
        // while; then the values follow it but nothing fires.
        const float next = target > reached ? NextStop(reached, target) : target;
        // Entries added by a callback on the way are visited too: index, not iterator.
        for (std::size_t i = 0; i < entries.size(); ++i) {
            Entry& entry = entries[i];
            if (entry.start > next) continue;
            if (entry.tween) {
                TweenCore* tween = entry.tween.get();
                tween->GotoPosition(next - entry.start);
            } else if (!entry.fired) {
                // Marked and moved out before the call, since the callback may add entries and so
                // invalidate the reference.
                entry.fired = true;
                Callback callback = std::move(entry.callback);
                callback();
            }
            // A callback may have killed the sequence; nothing later on the timeline may run then.
            if (!active) return;
        }
        reached = next;
    } while (reached < target);
}

void SequenceCore::Deactivate() {
    TweenCore::Deactivate();
    for (auto& entry : entries)
        if (entry.tween) entry.tween->Deactivate();
}

}  // namespace Platform::Detail
