#include "foundation/engine/TweenExtensions.h"

#include "platform/async/CompletionSource.h"

namespace Core::Utils::Engine {

void TweenExtensions::KillIfActive(const Platform::Tween& tween, bool complete) {
    if (tween.IsActive()) Platform::Tween(tween).Kill(complete);
}

Platform::Task<void> TweenExtensions::ToTaskOnComplete(const Platform::Tween& tween) {
    if (!tween.IsActive() || tween.IsComplete()) return Platform::Task<void>::Canceled();
    Platform::CompletionSource<> source;
    // Kill callbacks run after the completion callbacks, so a completed tween has
    // already set the result and the cancellation does nothing.
    Platform::Tween(tween)
        .OnComplete([source]() mutable { source.TrySetResult(); })
        .OnKill([source]() mutable { source.TrySetCanceled(); });
    return source.task();
}

}  // namespace Core::Utils::Engine
