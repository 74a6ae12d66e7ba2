#pragma once
// A tween made of other tweens and callbacks placed on one timeline. Build it in the
// frame it is created: it starts playing on the next frame update. Its duration is
// the end of the last thing on it.

#include <memory>

#include "platform/tween/SequenceCore.h"
#include "platform/tween/Tween.h"

namespace Platform {

class Sequence : public Tween {
public:
    Sequence() = default;
    explicit Sequence(std::shared_ptr<Detail::SequenceCore> core) : Tween(std::move(core)) {}

    // At the current end of the sequence.
    Sequence& Append(const Tween& tween);
    // At the same start as the tween appended or inserted last.
    Sequence& Join(const Tween& tween);
    // At a time from the sequence's start.
    Sequence& Insert(float at, const Tween& tween);
    Sequence& AppendInterval(float seconds);
    Sequence& AppendCallback(Callback callback);
    Sequence& InsertCallback(float at, Callback callback);

private:
    Detail::SequenceCore* Timeline() const { return static_cast<Detail::SequenceCore*>(core.get()); }
};

}  // namespace Platform
