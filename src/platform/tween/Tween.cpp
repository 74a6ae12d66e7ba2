/*
 * Setters write into the record that all copies of a handle share, so a change through one copy
 * shows in the others. They return the handle for chaining, and an empty handle skips the work.
 */
#include "platform/tween/Tween.h"

namespace Platform {

Tween& Tween::SetEase(Ease ease) {
    if (core) core->ease = ease;
    return *this;
}

Tween& Tween::SetDelay(float seconds) {
    // Negative delays count as 0.
    if (core) core->delay = seconds > 0 ? seconds : 0.0f;
    return *this;
}

Tween& Tween::SetId(TweenId id) {
    if (core) core->id = id;
    return *this;
}

Tween& Tween::SetTimeScale(float scale) {
    if (core) core->timeScale = scale;
    return *this;
}

Tween& Tween::OnStart(Callback callback) {
    if (core && callback) core->onStart.push_back(std::move(callback));
    return *this;
}

// An empty callback is stored too and so removes the handler, whereas the list-based setters
// ignore empty ones.
Tween& Tween::OnUpdate(Callback callback) {
    if (core) core->onUpdate = std::move(callback);
    return *this;
}

Tween& Tween::OnComplete(Callback callback) {
    if (core && callback) core->onComplete.push_back(std::move(callback));
    return *this;
}

Tween& Tween::OnKill(Callback callback) {
    if (core && callback) core->onKill.push_back(std::move(callback));
    return *this;
}

void Tween::Kill(bool complete) {
    // Kept alive here: a callback may drop the last other handle.
    if (auto keep = core) keep->Kill(complete);
}

void Tween::Pause() {
    if (core) core->playing = false;
}

void Tween::Play() {
    if (core) core->playing = true;
}

}  // namespace Platform
