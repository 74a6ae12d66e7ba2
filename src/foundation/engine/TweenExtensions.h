#pragma once

#include "platform/async/Task.h"
#include "platform/tween/Tween.h"

namespace Core::Utils::Engine {

class TweenExtensions {
public:
    // Kills the tween when there is one and it is still active; with complete it first
    // runs to its end, completion callbacks included.
    static void KillIfActive(const Platform::Tween& tween, bool complete);

    // Completes when the tween's completion callbacks run (after those added before).
    // A tween that is killed without completing, or has completed already, never
    // completes the task: it is cancelled instead, so its awaiter does not go on and is
    // not kept waiting forever.
    static Platform::Task<void> ToTaskOnComplete(const Platform::Tween& tween);
};

}  // namespace Core::Utils::Engine
