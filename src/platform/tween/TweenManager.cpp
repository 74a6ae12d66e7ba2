/*
 * Holds running tweens by shared pointer and steps them once per update; Main() is the instance
 * hooked into the frame loop. Update and the kill methods change a tween's state while they walk
 * the list, and RemoveEnded drops finished entries afterwards. The updating flag ties them
 * together: while it is set, neither RemoveEnded nor Clear shrinks the list Update is walking.
 */
#include "platform/tween/TweenManager.h"

#include <algorithm>

#include "platform/time/FrameLoop.h"
#include "platform/time/Time.h"

namespace Platform {

TweenManager::~TweenManager() { Clear(); }

TweenManager& TweenManager::Main() {
    static TweenManager manager;
    // Joins the frame loop when the first tween is made through it. The hooks capture
    // nothing, so running them each frame allocates nothing.
    static const bool hooked = [] {
        FrameLoop::AddHook(FramePhase::tweens, [] { Main().Update(Time::deltaTime()); });
        FrameLoop::AddResetHook([] { Main().Clear(); });
        return true;
    }();
    (void)hooked;
    return manager;
}

void TweenManager::SetCapacity(std::size_t tweenCount, std::size_t sequenceCount) {
    // Tweens and sequences share one list, so the two counts add up.
    tweens.reserve(tweenCount + sequenceCount);
}

Tween TweenManager::Add(std::shared_ptr<Detail::TweenCore> core) {
    // Copied here and moved below: the manager and the returned handle share ownership.
    tweens.push_back(core);
    return Tween(std::move(core));
}

Sequence TweenManager::CreateSequence() {
    auto core = std::make_shared<Detail::SequenceCore>();
    tweens.push_back(core);
    return Sequence(std::move(core));
}

void TweenManager::Update(float deltaTime) {
    // A call from inside a callback returns at once, so no tween is stepped by a nested update.
    if (updating) return;
    updating = true;
    // Tweens started by callbacks during this update wait for the next one.
    const std::size_t count = tweens.size();
    // Walks by index because a callback that adds a tween may reallocate the vector, which would
    // invalidate iterators.
    for (std::size_t i = 0; i < count; ++i) {
        Detail::TweenCore* tween = tweens[i].get();  // stays alive: only RemoveEnded drops tweens
        if (!tween->IsPlaying() || tween->IsNested()) continue;
        const float step = deltaTime * tween->timeScale;
        // A zero frame time or time scale leaves the tween where it is, and a negative one does
        // not run it backwards.
        if (step <= 0) continue;
        tween->GotoPosition(tween->position + step);
    }
    // Cleared first, as RemoveEnded does nothing while the flag is set.
    updating = false;
    RemoveEnded();
}

void TweenManager::RemoveEnded() {
    if (updating) return;
    std::erase_if(tweens, [](const auto& t) { return !t->IsActive() || t->IsNested(); });
}

int TweenManager::Kill(TweenId id, bool complete) {
    if (!id.IsSet()) return 0;
    int killed = 0;
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        // The copy keeps the tween alive while its Kill runs, whatever happens to its list entry.
        std::shared_ptr<Detail::TweenCore> tween = tweens[i];
        if (tween->IsActive() && !tween->IsNested() && tween->id == id) {
            tween->Kill(complete);
            ++killed;
        }
    }
    // Inside an update this has no effect; the entries go when Update ends.
    RemoveEnded();
    return killed;
}

int TweenManager::KillAll(bool complete) {
    int killed = 0;
    const std::size_t count = tweens.size();
    for (std::size_t i = 0; i < count; ++i) {
        std::shared_ptr<Detail::TweenCore> tween = tweens[i];
        if (tween->IsActive() && !tween->IsNested()) {
            tween->Kill(complete);
            ++killed;
        }
    }
    RemoveEnded();
    return killed;
}

void TweenManager::Clear() {
    for (auto& tween : tweens) tween->Deactivate();
    // During an update the deactivated entries stay in place, and the RemoveEnded at its end drops
    // them.
    if (!updating) tweens.clear();
}

std::size_t TweenManager::ActiveCount() const {
    return static_cast<std::size_t>(std::count_if(tweens.begin(), tweens.end(), [](const auto& t) {
        return t->IsActive() && !t->IsNested();
    }));
}

}  // namespace Platform
