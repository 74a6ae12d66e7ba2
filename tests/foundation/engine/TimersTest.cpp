/*
 * Drives the delayed executor, the pauseable countdown and the task trigger through simulated
 * frames and checks what ran and at which time. Nothing here waits in real time: a test makes a
 * request, pumps frames of 0.05 seconds, then reads notes, times or task states. The frame loop is
 * static, so the fixture resets it before and after a test. Callbacks write into the test's locals
 * by reference, so those locals are declared before the pump moves on.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "foundation/engine/DelayedActionExecutor.h"
#include "foundation/engine/PauseableTimer.h"
#include "foundation/engine/TaskTrigger.h"
#include "platform/Log.h"
#include "platform/async/Waits.h"
#include "platform/scene/GameObject.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "platform/time/Time.h"

using namespace Core::Utils;
using Platform::Task;
using Platform::Time;

namespace {

class TimersTest : public ::testing::Test {
protected:
    void SetUp() override { Platform::FrameLoop::Reset(); }
    void TearDown() override { Platform::FrameLoop::Reset(); }

    // Unscaled, so the clock the tests measure with does not depend on the time scale that one of
    // them sets to zero.
    double Now() const { return Time::unscaledTime(); }
    Platform::HeadlessPump pump{0.05f};
};

Task<void> Note(std::vector<std::string>& notes, std::string note) {
    notes.push_back(std::move(note));
    co_return;
}

// The note is taken by value because the coroutine suspends at the delay and the caller's
// temporary is gone by then. The vector is a reference and must outlive the run.
Task<void> Slow(std::vector<std::string>& notes, std::string note, float seconds) {
    co_await Platform::Delay(seconds);
    notes.push_back(std::move(note));
}

TEST_F(TimersTest, RequestsWithinTheDelayBecomeOneRunOfTheLast) {
    DelayedActionExecutor executor(250);
    std::vector<std::string> ran;
    double ranAt = -1;
    executor.RunNext([&] { return Note(ran, "first"); });
    pump.Frames(2);
    executor.RunNext([&] { return Note(ran, "second"); });
    pump.Frames(2);
    // The delay counts from the first request and is not restarted by later ones. Requests come at
    // 0, 0.1 and 0.2 seconds, yet the run starts at 0.25, not at 0.45, and takes the action that
    // was set last.
    executor.RunNext([&] {
        ranAt = Now();
        return Note(ran, "third");
    });
    pump.Advance(1);
    EXPECT_EQ(ran, std::vector<std::string>{"third"});
    EXPECT_NEAR(ranAt, 0.25, 1e-6);
    EXPECT_FALSE(executor.runningNow());
}

TEST_F(TimersTest, ARequestDuringARunFollowsItAfterAFurtherDelay) {
    DelayedActionExecutor executor(250);
    std::vector<std::string> ran;
    std::vector<double> at;
    executor.RunNext([&] { return Slow(ran, "long", 0.5f); });
    pump.Advance(0.3f);  // the long one is running
    EXPECT_TRUE(executor.runningNow());
    // Requested at 0.3, while the first action holds the runner. Counting the delay from the
    // request would give 0.55; it counts from the end of the run instead.
    executor.RunNext([&] {
        at.push_back(Now());
        return Note(ran, "next");
    });
    pump.Advance(2);
    EXPECT_EQ(ran, (std::vector<std::string>{"long", "next"}));
    // long: delayed to 0.25, ran 0.5 until 0.75; next: a further 0.25
    ASSERT_EQ(at.size(), 1u);
    EXPECT_NEAR(at[0], 1.0, 1e-6);
}

TEST_F(TimersTest, AFailingActionIsLoggedAndTheRunnerGoesOn) {
    Platform::LogCapture log;
    DelayedActionExecutor executor(100);
    // With no co_await or co_return this lambda is not a coroutine, so the exception leaves the
    // call itself, before any task exists. The executor has to guard the call as well as the
    // await.
    executor.RunNext([]() -> Task<void> { throw std::runtime_error("sync failed"); });
    pump.Advance(0.2f);
    std::vector<std::string> ran;
    executor.RunNext([&] { return Note(ran, "later"); });
    pump.Advance(0.2f);
    EXPECT_EQ(ran, std::vector<std::string>{"later"});
    ASSERT_EQ(log.Lines(Platform::LogLevel::warning).size(), 1u);
    EXPECT_TRUE(log.Contains(
        "DelayedActionExecutor: Error during execution. Please consider using try/catch before adding action to "
        "executor"));
    EXPECT_TRUE(log.Contains("sync failed"));
}

TEST_F(TimersTest, ACountdownStandsStillWhilePausedByItsConditionByHandOrByTimeScale) {
    PauseableTimer timer;
    double calledAt = -1;
    int calls = 0;
    // The third argument is the condition that holds the countdown while it returns true. It does
    // so from 1.0 to 3.0 seconds, so 3 seconds of countdown end at about 3 + 2 = 5. The tolerance
    // is just over one frame.
    timer.Init(3, [&] {
        ++calls;
        calledAt = Now();
    }, [&] { return Now() > 1.0 && Now() <= 3.0; });
    timer.StartTimer();
    pump.Advance(10);
    EXPECT_EQ(calls, 1);
    EXPECT_NEAR(calledAt, 5.0, 0.051);

    PauseableTimer manual;
    bool done = false;
    // Pausing before the start is kept: StartTimer does not lift it, and the full second is still
    // left after two seconds of frames.
    manual.Init(1, [&] { done = true; }).PauseTimer();
    manual.StartTimer();
    pump.Advance(2);
    EXPECT_FLOAT_EQ(manual.secondsLeft(), 1);
    Time::SetTimeScale(0);
    // No longer paused by hand, but with a time scale of zero the countdown still gets no time.
    manual.ResumeTimer();
    pump.Advance(2);
    EXPECT_FALSE(done);
    Time::SetTimeScale(1);
    pump.Advance(1.1f);
    EXPECT_TRUE(done);
}

TEST_F(TimersTest, AZeroCountdownCallsAtOnceAndAStoppedOneNever) {
    PauseableTimer zero;
    bool zeroDone = false;
    zero.Init(0, [&] { zeroDone = true; });
    // No frame is pumped before the check, so the callback has to run inside StartTimer.
    zero.StartTimer();
    EXPECT_TRUE(zeroDone);

    PauseableTimer stopped;
    bool stoppedDone = false;
    stopped.Init(1, [&] { stoppedDone = true; });
    stopped.StartTimer();
    pump.Advance(0.5f);
    // Stopping keeps the remaining time, about 0.5 seconds here, instead of clearing it.
    stopped.StopTimer();
    pump.Advance(2);
    EXPECT_FALSE(stoppedDone);
    EXPECT_GT(stopped.secondsLeft(), 0.4f);

    // A timer stopped while paused waits for the pause to end, then ends quietly.
    PauseableTimer paused;
    bool pausedDone = false;
    paused.Init(1, [&] { pausedDone = true; });
    paused.StartTimer();
    paused.PauseTimer();
    paused.StopTimer();
    pump.Advance(1);
    EXPECT_FLOAT_EQ(paused.secondsLeft(), 1);
    paused.ResumeTimer();
    pump.Advance(2);
    // One frame of 0.05 is still taken off after the resume before the stop is noticed: 1 - 0.05 =
    // 0.95.
    EXPECT_FLOAT_EQ(paused.secondsLeft(), 0.95f);
    EXPECT_FALSE(pausedDone);
}

TEST_F(TimersTest, ATimerThatGoesAwayNeverCallsItsActionAfterwards) {
    bool called = false;
    {
        PauseableTimer timer;
        timer.Init(0.1f, [&] { called = true; });
        timer.StartTimer();
    }
    pump.Advance(1);
    EXPECT_FALSE(called);
}

// Turns the end of a wait into a string the tests can compare. Cancellation arrives as an
// exception at the co_await; other exceptions pass on into the returned task.
Task<std::string> Outcome(Task<void> t) {
    try {
        co_await t;
        co_return "done";
    } catch (const Platform::OperationCanceledError&) {
        co_return "canceled";
    }
}

TEST_F(TimersTest, ATriggerCompletesItsCurrentWaitAndThenHandsOutANewOne) {
    auto* object = Platform::GameObject::Create("animator");
    TaskTrigger trigger(*object);
    auto first = Outcome(trigger.task());
    auto alsoFirst = Outcome(trigger.task());
    trigger.SetResult();
    EXPECT_EQ(first.GetResult(), "done");
    EXPECT_EQ(alsoFirst.GetResult(), "done");
    EXPECT_FALSE(trigger.task().IsCompleted());

    // Unlike SetResult, cancelling does not put a new wait in place. The next SetResult does that.
    trigger.SetCancel();
    EXPECT_TRUE(trigger.task().IsCanceled());  // the cancelled wait stays current
    trigger.SetResult();
    EXPECT_FALSE(trigger.task().IsCompleted());
}

TEST_F(TimersTest, DestroyingTheObjectCancelsTheWait) {
    auto* object = Platform::GameObject::Create("animator");
    TaskTrigger trigger(*object);
    auto waiting = Outcome(trigger.task());
    Platform::GameObject::Destroy(object);
    // Destroy takes effect with the frame, so the wait is cancelled only after this pump.
    pump.Frames(1);
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_EQ(waiting.GetResult(), "canceled");
}

TEST_F(TimersTest, ATimeOutEndsAWaitThatIsNeverSetAndKeepsRunningWhenTheWaitEndsFirst) {
    auto* object = Platform::GameObject::Create("animator");
    TaskTrigger trigger(*object);
    auto timedOut = Outcome(trigger.TaskOrTimeout(0.5f));
    pump.Advance(0.45f);
    EXPECT_FALSE(timedOut.IsCompleted());
    pump.Frames(1);
    EXPECT_EQ(timedOut.GetResult(), "done");
    EXPECT_FALSE(trigger.task().IsCompleted());  // a new pending wait

    // Setting the result does not stop the time-out that was started here. It fires 0.5 seconds
    // later and ends the wait handed out in the meantime.
    auto early = Outcome(trigger.TaskOrTimeout(0.5f));
    trigger.SetResult();
    EXPECT_EQ(early.GetResult(), "done");
    auto later = Outcome(trigger.task());
    pump.Advance(0.5f);  // the first time-out completes whatever wait is current
    EXPECT_EQ(later.GetResult(), "done");
}

}  // namespace
