#pragma once
// One frame of the game, in a fixed order of phases:
//
//   async       waits that are due resume (Delay, NextFrame, WaitUntil)
//   update      Start of components not started yet, then Update
//   tweens      tweens advance
//   lateUpdate  LateUpdate
//   render      the window draws (nothing headless)
//   endOfFrame  EndOfFrame waits resume
//   destroy     objects and components destroyed during the frame go
//
// A phase's own work belongs to the frame systems that registered for it (the waits, the
// scene's life calls); the loop knows none of them. Hooks run after the phase's own
// work, in the order they were added. The window drives frames from its timer, tests
// and tools through HeadlessPump.

#include <chrono>
#include <functional>

#include "platform/reactive/Signal.h"

namespace Platform {

enum class FramePhase { async, update, tweens, lateUpdate, render, endOfFrame, destroy };

// A part of the platform that does the own work of phases, hears focus and pause, and
// drops what it holds on a reset. Parts register when they first have work.
class FrameSystem {
public:
    virtual ~FrameSystem() = default;
    virtual void RunPhase(FramePhase) {}
    virtual void OnFocus(bool) {}
    virtual void OnPause(bool) {}
    // A reset calls BeginReset of every system in order, then Reset in reverse order,
    // then EndReset in order.
    virtual void BeginReset() {}
    virtual void Reset() {}
    virtual void EndReset() {}
};

class FrameLoop {
public:
    using Hook = std::function<void()>;

    // Runs one frame of `unscaledDelta` real seconds (time scale applied for scaled time).
    static void RunFrame(float unscaledDelta);

    // Systems run by `order` (lower first); a system registered twice stays once. A
    // system lives for the whole process.
    static void AddSystem(FrameSystem& system, int order);

    static int AddHook(FramePhase phase, Hook hook);
    static void RemoveHook(int id);

    // Inside RunFrame, and in which phase.
    static bool InFrame();
    static FramePhase CurrentPhase();
    // How long the frame being run has taken so far (zero outside a frame).
    static std::chrono::steady_clock::duration FrameSoFar();

    // Focus and pause of the application: components hear OnApplicationFocus and
    // OnApplicationPause, then the signals are raised. Repeating the current state
    // does nothing.
    static void SetApplicationFocus(bool hasFocus);
    static void SetApplicationPaused(bool paused);
    static bool HasFocus();
    static bool IsPaused();
    static const Signal<bool>& applicationFocus();
    static const Signal<bool>& applicationPause();

    // Back to the first frame: every scene object is destroyed at once, pending waits are
    // dropped, time and time scale start over, then the reset hooks run. Frame hooks
    // stay. For tests and for restarting the game in the same process.
    static void Reset();
    static int AddResetHook(Hook hook);
    static void RemoveResetHook(int id);
};

}  // namespace Platform
