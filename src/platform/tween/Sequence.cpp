/*
 * Builder calls on the handle go straight to the shared SequenceCore and return the same handle,
 * so they can be chained. An empty handle ignores them.
 */
#include "platform/tween/Sequence.h"

namespace Platform {

// An empty tween passes a null core, which the timeline ignores.
Sequence& Sequence::Append(const Tween& tween) {
    if (core) Timeline()->Append(tween.Core());
    return *this;
}

Sequence& Sequence::Join(const Tween& tween) {
    if (core) Timeline()->Join(tween.Core());
    return *this;
}

Sequence& Sequence::Insert(float at, const Tween& tween) {
    if (core) Timeline()->Insert(at, tween.Core());
    return *this;
}

Sequence& Sequence::AppendInterval(float seconds) {
    if (core) Timeline()->AppendInterval(seconds);
    return *this;
}

Sequence& Sequence::AppendCallback(Callback callback) {
    if (core) Timeline()->AppendCallback(std::move(callback));
    return *this;
}

Sequence& Sequence::InsertCallback(float at, Callback callback) {
    if (core) Timeline()->InsertCallback(at, std::move(callback));
    return *this;
}

}  // namespace Platform
