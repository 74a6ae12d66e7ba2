/*
 * Checks how a tween is killed on request and how its end is turned into an awaitable task. Time
 * passes only through Update on a manager local to the test, so no frame loop is needed.
 * Completion makes the task succeed, while a kill without completion cancels it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "foundation/engine/TweenExtensions.h"
#include "platform/tween/TweenManager.h"

using Core::Utils::Engine::TweenExtensions;
using Platform::TaskStatus;
using Platform::Tween;
using Platform::TweenManager;

TEST(TweenExtensions, KillIfActiveKillsOnlyALiveTweenAndCompletesItWhenAsked) {
    TweenManager manager;
    float value = 0;
    int completions = 0;
    Tween tween = manager.FromTo(0.0f, 5.0f, 1.0f, [&](float v) { value = v; }).OnComplete([&] { ++completions; });
    TweenExtensions::KillIfActive(Tween(), true);  // nothing to kill
    // Completing by kill jumps to the end value at once, with no Update in between, and runs the
    // completion callback.
    TweenExtensions::KillIfActive(tween, true);
    EXPECT_EQ(value, 5.0f);
    TweenExtensions::KillIfActive(tween, true);  // no longer active
    EXPECT_EQ(completions, 1);

    Tween other = manager.FromTo(0.0f, 5.0f, 1.0f, [&](float v) { value = v; }).OnComplete([&] { ++completions; });
    manager.Update(0.1f);
    TweenExtensions::KillIfActive(other, false);
    EXPECT_FALSE(other.IsActive());
    EXPECT_EQ(completions, 1);
}

TEST(TweenExtensions, TaskOnCompleteFollowsTheCompletionCallbacksAlreadyThere) {
    TweenManager manager;
    std::vector<std::string> log;
    Tween tween = manager.FromTo(0.0f, 1.0f, 1.0f, [](float) {}).OnComplete([&] { log.push_back("place end"); });
    // The task is hooked in between two callbacks. Both must still run, in the order they were
    // added, so the hook may not replace what is there.
    auto task = TweenExtensions::ToTaskOnComplete(tween);
    tween.OnComplete([&] { log.push_back("score end"); });
    auto completedByKill = TweenExtensions::ToTaskOnComplete(
        manager.FromTo(0.0f, 1.0f, 1.0f, [](float) {}).OnComplete([&] { log.push_back("killed with complete"); }));
    manager.Update(0.5f);
    EXPECT_EQ(task.status(), TaskStatus::pending);
    manager.Kill(Platform::TweenId(), true);  // an unset id kills nothing
    manager.KillAll(true);
    EXPECT_EQ(task.status(), TaskStatus::succeeded);
    EXPECT_EQ(completedByKill.status(), TaskStatus::succeeded);
    EXPECT_EQ(log, (std::vector<std::string>{"place end", "score end", "killed with complete"}));
}

namespace {
// The flag is set only if the await returns normally. A cancelled tween task throws at the
// co_await, which skips the flag and cancels this task too.
Platform::Task<void> AwaitTween(Tween tween, bool& wentOn) {
    co_await TweenExtensions::ToTaskOnComplete(tween);
    wentOn = true;
}
}  // namespace

TEST(TweenExtensions, TaskOfAKilledOrFinishedTweenNeverSucceeds) {
    TweenManager manager;
    Tween killed = manager.FromTo(0.0f, 1.0f, 1.0f, [](float) {});
    bool wentOn = false;
    auto waiting = AwaitTween(killed, wentOn);
    killed.Kill();
    EXPECT_FALSE(wentOn);
    EXPECT_EQ(waiting.status(), TaskStatus::canceled);  // the awaiter is let go, not kept forever

    // The tween lasts 0.1 seconds and is over after this update. A task asked for afterwards has
    // no completion left to wait for, so it comes back cancelled rather than pending.
    Tween done = manager.FromTo(0.0f, 1.0f, 0.1f, [](float) {});
    manager.Update(1.0f);
    EXPECT_EQ(TweenExtensions::ToTaskOnComplete(done).status(), TaskStatus::canceled);
}
