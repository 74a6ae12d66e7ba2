/*
 * Checks the coroutine layer step by step: tasks, completion sources, waits, cancellation, WhenAll
 * and WhenAny, and generators. Small coroutines between the tests wrap a wait or a task and leave
 * a trace of having passed it, in a flag, a list or a returned string. The tests read that trace
 * between calls to pump, which moves the clock by 0.1 second a frame. Errors nobody looked at go
 * through the reporter set in SetUp into unobserved, so a reported failure can be told from a
 * silent one. Locals handed to a coroutine by reference must outlive its last step.
 */
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "RuntimeFixture.h"
#include "platform/Log.h"
#include "platform/async/CompletionSource.h"
#include "platform/async/Generator.h"
#include "platform/async/QuietWaits.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"
#include "platform/async/WhenAll.h"
#include "platform/async/WhenAny.h"
#include "platform/scene/GameObject.h"

using namespace Platform;

namespace {

class TaskTest : public RuntimeTest {
protected:
    void SetUp() override {
        RuntimeTest::SetUp();
        // An exception_ptr can be read only by rethrowing it. A cancellation is noted under one
        // fixed word and other errors under their message, so that tests compare plain strings.
        SetUnobservedErrorReporter([this](std::exception_ptr e) {
            try {
                std::rethrow_exception(e);
            } catch (const OperationCanceledError&) {
                unobserved.push_back("canceled");
            } catch (const std::exception& x) {
                unobserved.push_back(x.what());
            }
        });
    }
    void TearDown() override {
        // The base teardown runs with the reporter still in place, so an error reported there is
        // noted too. The reporter holds this and has to be removed before the fixture is
        // destroyed.
        RuntimeTest::TearDown();
        SetUnobservedErrorReporter(nullptr);
    }
    std::vector<std::string> unobserved;
};

// The wait is taken by value so that it lives in the coroutine's frame across the suspension;
// steps is only a reference to the caller's list.
Task<void> StepsAround(std::vector<std::string>& steps, Detail::WaitAwaitable wait) {
    steps.push_back("before");
    co_await std::move(wait);
    steps.push_back("after");
}

TEST_F(TaskTest, ATaskRunsInsideTheCallThatStartsItUpToItsFirstWait) {
    std::vector<std::string> steps;
    Task<void> task = StepsAround(steps, NextFrame());
    EXPECT_EQ(steps, std::vector<std::string>{"before"});
    EXPECT_FALSE(task.IsCompleted());
    pump.Frames(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"before", "after"}));
    EXPECT_TRUE(task.IsCompletedSuccessfully());
}

Task<int> Immediate(int v) { co_return v; }
// Awaiting a task that is already done does not suspend, so Twice(Immediate(21)) reaches 2 * 21 =
// 42 inside the call.
Task<int> Twice(Task<int> inner) { co_return 2 * co_await inner; }

TEST_F(TaskTest, ATaskWithoutWaitsIsDoneWhenItReturns) {
    Task<int> t = Twice(Immediate(21));
    ASSERT_TRUE(t.IsCompletedSuccessfully());
    EXPECT_EQ(t.GetResult(), 42);
    CompletionSource<int> pending;
    // Reading a result does not wait: a pending task throws, and so does a default-made one.
    EXPECT_THROW((void)pending.task().GetResult(), std::logic_error);
    EXPECT_THROW((void)Task<int>().GetResult(), std::logic_error);
}

Task<float> TimeAfterDelay(float seconds) {
    co_await Delay(seconds);
    co_return float(Time::time());
}
Task<void> WaitThenSet(Detail::WaitAwaitable wait, bool& done) {
    co_await std::move(wait);
    done = true;
}

TEST_F(TaskTest, ScaledDelaysStandStillAtTimeScaleZeroAndRealTimeDelaysDoNot) {
    bool scaledDone = false, realDone = false;
    auto scaled = WaitThenSet(Delay(0.3f), scaledDone);
    auto real = WaitThenSet(DelayUnscaled(0.3f), realDone);
    pump.Frames(1);
    // The scaled delay now stands at 0.1 of 0.3 second. Ten frames at scale zero add nothing to it
    // but a whole second to the real-time one; back at scale one, two more frames bring it to 0.2
    // and then 0.3.
    Time::SetTimeScale(0);
    pump.Frames(10);
    EXPECT_FALSE(scaledDone);
    EXPECT_TRUE(realDone);
    Time::SetTimeScale(1);
    pump.Frames(1);
    EXPECT_FALSE(scaledDone);
    pump.Frames(1);
    EXPECT_TRUE(scaledDone);
}

TEST_F(TaskTest, ADelayCountsTheFramesAfterTheOneItStartsIn) {
    // Two frames put the clock at 0.2 before the delay starts, so 0.5 second ends at 0.7. Four
    // frames reach only 0.6, and the fifth completes the task.
    pump.Frames(2);
    auto t = TimeAfterDelay(0.5f);
    EXPECT_EQ(pump.Advance(0.4f), 4);
    EXPECT_FALSE(t.IsCompleted());
    pump.Frames(1);
    ASSERT_TRUE(t.IsCompleted());
    EXPECT_NEAR(t.GetResult(), 0.7f, 1e-5f);

    bool zero = false;
    auto z = WaitThenSet(Delay(0), zero);
    EXPECT_TRUE(zero);  // nothing to wait for
}

Task<void> WaitThenNote(Detail::WaitAwaitable wait, std::vector<std::string>& notes, std::string note) {
    co_await std::move(wait);
    notes.push_back(std::move(note));
}

TEST_F(TaskTest, WaitsResumeInTheirPhases) {
    std::vector<std::string> order;
    struct Probe : Component {
        std::vector<std::string>* order = nullptr;
        void Update() override { order->push_back("Update"); }
        void LateUpdate() override { order->push_back("LateUpdate"); }
    };
    // The pointer is set before the first frame because Update and LateUpdate follow it without a
    // null check.
    GameObject::Create("probe")->AddComponent<Probe>()->order = &order;
    // EndOfFrame is asked for first and still comes last: the phase decides, not the order in
    // which the waits began.
    auto endOfFrame = WaitThenNote(EndOfFrame(), order, "EndOfFrame");
    auto nextFrame = WaitThenNote(NextFrame(), order, "NextFrame");
    pump.Frames(1);
    EXPECT_EQ(order, (std::vector<std::string>{"NextFrame", "Update", "LateUpdate", "EndOfFrame"}));
}

TEST_F(TaskTest, WaitUntilChecksOncePerFrameAndEndsAtOnceWhenAlreadyTrue) {
    int checks = 0;
    bool open = false, done = false;
    auto t = WaitThenSet(WaitUntil([&] {
                             ++checks;
                             return open;
                         }),
                         done);
    pump.Frames(3);
    EXPECT_EQ(checks, 4);  // the first check is inside the call
    // Setting the flag resumes nothing by itself; the condition is read again in the next frame.
    open = true;
    pump.Frames(1);
    EXPECT_TRUE(done);

    bool again = false;
    auto u = WaitThenSet(WaitUntil([] { return true; }), again);
    EXPECT_TRUE(again);
}

TEST_F(TaskTest, ACompletionSourceTakesOnlyItsFirstCompletionAndResumesEveryAwaiter) {
    CompletionSource<int> source;
    auto add = [](Task<int> t, int& into) -> Task<void> { into += co_await t; };
    int a = 0, b = 0;
    auto first = add(source.task(), a);
    auto second = add(source.task(), b);
    // Both awaiters resume inside this call, so a and b hold 5 with no frame pumped. The later
    // completions return false and leave the 5 in place.
    EXPECT_TRUE(source.TrySetResult(5));
    EXPECT_FALSE(source.TrySetResult(7));
    EXPECT_FALSE(source.TrySetCanceled());
    EXPECT_FALSE(source.TrySetException(std::make_exception_ptr(std::runtime_error("late"))));
    EXPECT_EQ(a, 5);
    EXPECT_EQ(b, 5);
    EXPECT_EQ(source.task().GetResult(), 5);
}

// Turns the way a task ends into a string that a test can compare. Awaiting rethrows the task's
// error here, and cancellation has its own clause ahead of the general one, so it comes out as a
// fixed word and not as a message.
template <class T>
Task<std::string> Outcome(Task<T> t) {
    try {
        co_await t;
        co_return "done";
    } catch (const OperationCanceledError&) {
        co_return "canceled";
    } catch (const std::exception& e) {
        co_return e.what();
    }
}

TEST_F(TaskTest, ACompletionCallbackThatThrowsIsReportedAndTheLaterAwaitersStillResume) {
    CompletionSource<int> source;
    // Registered ahead of the awaiter, so its exception could cut the awaiter off. It goes to the
    // reporter instead of out of TrySetResult, which still returns true.
    source.task().OnCompleted([] { throw std::runtime_error("callback failed"); });
    int got = 0;
    // The lambda object is a temporary that is gone after this statement, while its coroutine is
    // still suspended. Anything it captured would dangle; parameters live on in the coroutine's
    // frame.
    auto later = [](Task<int> t, int& into) -> Task<void> { into = co_await t; }(source.task(), got);
    EXPECT_TRUE(source.TrySetResult(3));
    EXPECT_EQ(got, 3);
    EXPECT_TRUE(later.IsCompletedSuccessfully());
    EXPECT_EQ(unobserved, std::vector<std::string>{"callback failed"});
}

TEST_F(TaskTest, AwaitingAFailedOrCancelledSourceThrowsItsError) {
    CompletionSource<> failing, canceling;
    auto f = Outcome(failing.task());
    auto c = Outcome(canceling.task());
    failing.TrySetException(std::make_exception_ptr(std::runtime_error("broken")));
    canceling.TrySetCanceled();
    EXPECT_EQ(f.GetResult(), "broken");
    EXPECT_EQ(c.GetResult(), "canceled");
    EXPECT_TRUE(failing.task().IsFaulted());
    EXPECT_TRUE(canceling.task().IsCanceled());
}

TEST_F(TaskTest, ASourceDroppedWhilePendingCancelsItsAwaiters) {
    Task<std::string> outcome;
    {
        // Leaving the block destroys the source uncompleted, and that alone resumes the awaiter
        // with a cancellation, with no frame pumped.
        CompletionSource<> source;
        outcome = Outcome(source.task());
    }
    ASSERT_TRUE(outcome.IsCompleted());
    EXPECT_EQ(outcome.GetResult(), "canceled");
}

Task<void> FailAfter(Detail::WaitAwaitable wait, const char* message) {
    co_await std::move(wait);
    throw std::runtime_error(message);
}

TEST_F(TaskTest, ForgottenTasksReportTheirErrorsAndCancellationsUnlessIgnored) {
    // Forget gives up the task but not its error. This one is reported during the pumped frame and
    // canceled only at its TrySetCanceled, hence the order expected below.
    FailAfter(NextFrame(), "forgotten").Forget();
    CompletionSource<> canceled, quiet;
    canceled.task().Forget();
    quiet.task().Forget(CancelReport::ignore);
    pump.Frames(1);
    canceled.TrySetCanceled();
    quiet.TrySetCanceled();
    EXPECT_EQ(unobserved, (std::vector<std::string>{"forgotten", "canceled"}));
}

TEST_F(TaskTest, AFailureNobodySawIsReportedWhenItsLastTaskGoes) {
    { auto t = FailAfter(NextFrame(), "dropped early"); }  // dropped while pending
    // Dropping the pending task did not stop its coroutine: it runs on in this frame and throws,
    // and with no task left to read the error, it is reported.
    pump.Frames(1);
    {
        auto seen = FailAfter(NextFrame(), "seen");
        pump.Frames(1);
        // Asking for the error counts as seeing it, so nothing is reported when seen leaves the
        // block.
        EXPECT_NE(seen.Error(), nullptr);
    }
    EXPECT_EQ(unobserved, std::vector<std::string>{"dropped early"});
}

TEST_F(TaskTest, WhenAllWaitsForEveryTaskThenFailsWithTheFirstError) {
    bool slowDone = false;
    // Both failures come in the first frame, yet the whole stays pending until the 0.3 second
    // delay has had its three frames.
    auto all = WhenAll(FailAfter(NextFrame(), "first"), WaitThenSet(Delay(0.3f), slowDone),
                       FailAfter(NextFrame(), "second"));
    pump.Frames(1);
    EXPECT_FALSE(all.IsCompleted());
    pump.Frames(3);
    EXPECT_TRUE(slowDone);
    EXPECT_EQ(Outcome(all).GetResult(), "first");

    std::vector<Task<int>> values;
    values.push_back(Immediate(1));
    values.push_back(Immediate(2));
    EXPECT_EQ(WhenAll(std::move(values)).GetResult(), (std::vector<int>{1, 2}));
}

TEST_F(TaskTest, WhenAnyEndsWithTheFirstAndLeavesTheOthersRunning) {
    bool slowDone = false;
    auto any = WhenAny(WaitThenSet(Delay(0.5f), slowDone), Task<void>(Delay(0.2f)));
    // 0.2 second is two frames, so the second task wins and the result is its zero-based index, 1.
    // The 0.5 second task is not cancelled and finishes three frames later.
    pump.Frames(2);
    ASSERT_TRUE(any.IsCompleted());
    EXPECT_EQ(any.GetResult(), 1u);
    EXPECT_FALSE(slowDone);
    pump.Frames(3);
    EXPECT_TRUE(slowDone);

    CompletionSource<std::string> never;
    CompletionSource<std::string> soon;
    auto named = WhenAny(std::vector<Task<std::string>>{never.task(), soon.task()});
    soon.TrySetResult("soon");
    EXPECT_EQ(named.GetResult(), (std::pair<std::size_t, std::string>(1, "soon")));

    // A failure counts as an ending too: the failed task wins over the one-second delay, and its
    // error becomes the result.
    auto failing = WhenAny(FailAfter(NextFrame(), "lost"), Task<void>(Delay(1)));
    pump.Frames(1);
    EXPECT_EQ(Outcome(failing).GetResult(), "lost");
}

TEST_F(TaskTest, CancelledWaitsEndAtTheirNextCheck) {
    CancellationSource source;
    auto waiting = Outcome(Task<void>(Delay(10, source.Token())));
    pump.Frames(1);
    // The wait does not end inside Cancel; it notices the token when the next frame checks it,
    // long before its ten seconds are over.
    source.Cancel();
    EXPECT_FALSE(waiting.IsCompleted());
    pump.Frames(1);
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_EQ(waiting.GetResult(), "canceled");
    // A wait on a token that is already cancelled does not even start.
    EXPECT_EQ(Outcome(Task<void>(NextFrame(source.Token()))).GetResult(), "canceled");
}

// Counts the frames that came, until its token is cancelled.
Task<void> CountFramesUntilCancelled(CancellationToken token, int& frames, bool& ended) {
    for (;;) {
        // The answer is a bool instead of an exception. False means the token was cancelled, so
        // the loop is left before that frame is counted.
        auto next = NextFrameUnlessCancelled(token);
        if (!co_await next) break;
        ++frames;
    }
    ended = true;
}

TEST_F(TaskTest, AQuietWaitAnswersFalseOnCancellationAndNothingIsThrownOrReported) {
    CancellationSource source;
    int frames = 0;
    bool ended = false;
    auto counting = CountFramesUntilCancelled(source.Token(), frames, ended);
    pump.Frames(3);
    EXPECT_EQ(frames, 3);
    source.Cancel();
    EXPECT_FALSE(ended);  // the cancellation is seen at the wait's next check
    pump.Frames(1);
    EXPECT_TRUE(ended);
    EXPECT_EQ(frames, 3);
    ASSERT_TRUE(counting.IsCompleted());
    EXPECT_NO_THROW(counting.GetResult());
    // On a token already cancelled it answers at once, without waiting for a frame.
    int none = 0;
    bool endedAtOnce = false;
    auto atOnce = CountFramesUntilCancelled(source.Token(), none, endedAtOnce);
    EXPECT_TRUE(endedAtOnce);
    EXPECT_EQ(none, 0);
    // An unread failure is reported when its last task goes, so both tasks are let go before the
    // list is checked; a report after the check would be missed.
    counting = {};
    atOnce = {};
    EXPECT_TRUE(unobserved.empty());
}

TEST_F(TaskTest, TheOwnersDestructionCancelsWhatWaitsWithItsToken) {
    GameObject* owner = GameObject::Create("owner");
    auto waiting = Outcome(Task<void>(Delay(10, owner->DestroyToken())));
    bool heard = false;
    auto registration = owner->DestroyToken().Register([&] { heard = true; });
    GameObject::Destroy(owner);
    pump.Frames(1);
    EXPECT_TRUE(heard);
    // The callback was heard in the first frame, but a wait sees a cancellation only at its next
    // check, so it gets one more frame.
    pump.Frames(1);
    EXPECT_EQ(waiting.GetResult(), "canceled");
}

TEST_F(TaskTest, LinkedSourcesCancelWithAnyOfTheirTokens) {
    CancellationSource a, b;
    auto linked = CancellationSource::CreateLinked({a.Token(), b.Token()});
    EXPECT_FALSE(linked.IsCancellationRequested());
    // One cancelled token is enough: a is never cancelled, and the linked source follows b at
    // once.
    b.Cancel();
    EXPECT_TRUE(linked.IsCancellationRequested());
    EXPECT_THROW(linked.Token().ThrowIfCancellationRequested(), OperationCanceledError);
    EXPECT_FALSE(CancellationToken::None().CanBeCanceled());
}

TEST_F(TaskTest, ResetEndsEveryPendingWaitAsCancelled) {
    auto waiting = Outcome(Task<void>(Delay(100)));
    // No frame is pumped, so the hundred-second delay is ended by the reset itself, which also
    // sets the frame count back to zero.
    FrameLoop::Reset();
    ASSERT_TRUE(waiting.IsCompleted());
    EXPECT_EQ(waiting.GetResult(), "canceled");
    EXPECT_EQ(Time::frameCount(), 0);
}

Generator<int> Steps(int count) {
    // The body runs on only when a further value is asked for. With count 0 it ends before any
    // co_yield, so begin already equals end.
    for (int i = 1; i <= count; ++i) co_yield i * 10;
}

TEST_F(TaskTest, AGeneratorYieldsItsStepsOnDemand) {
    std::vector<int> seen;
    for (int v : Steps(3)) seen.push_back(v);
    EXPECT_EQ(seen, (std::vector<int>{10, 20, 30}));
    auto none = Steps(0);
    EXPECT_TRUE(none.begin() == none.end());
    // Asking a finished generator again gives nothing more.
    EXPECT_TRUE(none.begin() == none.end());
}

}  // namespace
