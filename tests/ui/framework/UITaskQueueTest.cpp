// The UI task queue, simple tasks and the chain tools.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/RuntimeFixture.h"
#include "foundation/core/log/Errors.h"
#include "platform/time/Time.h"
#include "ui/framework/tasks/SimpleUITask.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/framework/tasks/UITaskTools.h"

using namespace Core::UI;

namespace {

// A task that finishes when the test says so, noting its start in a journal.
class ManualTask : public SimpleUITask {
public:
    // The lambda runs only when the task starts, so it may read label although label is
    // initialised after the base class. The journal is held by reference and has to outlive the
    // task.
    ManualTask(std::string name, std::vector<std::string>& journal)
        : SimpleUITask([this, &journal](Done done) {
              journal.push_back("start " + label);
              // Keeping the callback instead of calling it leaves the task running until Finish().
              finish = std::move(done);
          }),
          label(std::move(name)) {}
    std::string Describe() const override { return label; }
    void Finish() {
        // Finish() is for a started task, since the callback arrives only with the start. The
        // local copy keeps the callback alive during the call, whatever the call releases.
        Done once = std::move(finish);  // the callback holds the task
        once();
    }

    // A task left running holds itself through its callback: let it go.
    void Drop() { finish = nullptr; }

    std::string label;

private:
    Done finish;
};

// Adds no behaviour. Its separate type lets the lookups by type tell it from ManualTask.
class OtherTask : public ManualTask {
public:
    using ManualTask::ManualTask;
};

class UITaskQueueTest : public RuntimeTest {
protected:
    // T must derive from ManualTask, because each task is also kept in made for TearDown.
    template <class T = ManualTask>
    std::shared_ptr<T> Make(const std::string& name) {
        auto task = std::make_shared<T>(name, journal);
        made.push_back(task);
        return task;
    }
    // Drops the callbacks of all tasks made, finished or not, while the fixture is still whole. A
    // test may therefore leave tasks running.
    void TearDown() override {
        for (auto& task : made) task->Drop();
        RuntimeTest::TearDown();
    }

    // A null task becomes "none", as in "onSwitchTask(none, B)".
    static std::string NameOf(const UITaskPtr& task) { return task ? task->Describe() : "none"; }

    // Subscribes to the queue held in owned at this moment, so a replaced queue needs a new call.
    // Call it before Enqueue, which starts the first task at once and would otherwise leave
    // "onStartQueue" unrecorded.
    void Listen() {
        subscriptions += queue().onStartQueue().Subscribe([this](UITaskPtr t) { journal.push_back("onStartQueue(" + NameOf(t) + ")"); });
        subscriptions += queue().onSwitchTask().Subscribe([this](UITaskPtr a, UITaskPtr b) {
            journal.push_back("onSwitchTask(" + NameOf(a) + ", " + NameOf(b) + ")");
        });
        subscriptions += queue().onEndQueue().Subscribe([this](UITaskPtr t) { journal.push_back("onEndQueue(" + NameOf(t) + ")"); });
    }

    // Members are destroyed in reverse order: the subscriptions go first, then the queue, then the
    // tasks, and last the journal that tasks and handlers write to.
    std::vector<std::string> journal;
    std::vector<std::shared_ptr<ManualTask>> made;
    std::unique_ptr<UITaskManagerImpl> owned = std::make_unique<UITaskManagerImpl>();
    UITaskManagerImpl& queue() { return *owned; }
    Platform::SubscriptionBag subscriptions;
};

TEST_F(UITaskQueueTest, ChainsRunOneAfterAnotherWithTheirEvents) {
    struct Case {
        const char* name;
        bool aHasNext;  // A -> D
        std::vector<std::string> expected;
    };
    // D starts without an event of its own, as it belongs to A's chain. The switch to B or C
    // reports "none" as the task before, and onEndQueue comes once, with C.
    const Case cases[] = {
        {"three queued tasks",
         false,
         {"onStartQueue(A)", "start A", "onSwitchTask(none, B)", "start B", "onSwitchTask(none, C)", "start C",
          "onEndQueue(C)"}},
        {"the first with a next task",
         true,
         {"onStartQueue(A)", "start A", "start D", "onSwitchTask(none, B)", "start B", "onSwitchTask(none, C)",
          "start C", "onEndQueue(C)"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        journal.clear();
        // The old subscriptions go before the assignment below destroys the queue they belong to.
        subscriptions.Clear();
        owned = std::make_unique<UITaskManagerImpl>();
        Listen();
        auto a = Make("A"), b = Make("B"), cc = Make("C"), d = Make("D");
        if (c.aHasNext) a->SetNext(d);
        queue().Enqueue(a);
        queue().Enqueue(b);
        queue().Enqueue(cc);
        // A started inside Enqueue, while B and C wait.
        EXPECT_EQ(queue().GetActive(), a);
        a->Finish();
        // B starts only after the whole chain A -> D has ended, so D has to finish before B has a
        // callback to call.
        if (c.aHasNext) {
            EXPECT_EQ(queue().GetActive(), a) << "the chain's head stays active while D runs";
            d->Finish();
        }
        b->Finish();
        cc->Finish();
        EXPECT_EQ(journal, c.expected);
        EXPECT_EQ(queue().GetActive(), nullptr);
    }
}

// D finishes last, yet both the head's own event and the queue's event belong to A.
TEST_F(UITaskQueueTest, TheEndOfAChainIsReportedForItsHead) {
    Listen();
    auto a = Make("A"), d = Make("D");
    a->SetNext(d);
    int headEnds = 0;
    SubscribeOnce(a->onEndQueue(), [&] { ++headEnds; });
    queue().Enqueue(a);
    a->Finish();
    EXPECT_EQ(headEnds, 0) << "the head's subscribers are handed on to D";
    d->Finish();
    EXPECT_EQ(headEnds, 1);
    EXPECT_EQ(journal.back(), "onEndQueue(A)");
}

// X1 starts at once and leaves the waiting list, so X2 is accepted as unique although a task of
// its type is running. X3 is refused because X2 still waits.
TEST_F(UITaskQueueTest, OnlyWaitingTasksCountForHasTaskAndUniqueEnqueue) {
    auto running = Make<OtherTask>("X1");
    queue().Enqueue(running);
    EXPECT_FALSE(queue().HasTask<OtherTask>());
    EXPECT_EQ(queue().GetTask<OtherTask>(), nullptr);

    auto second = Make<OtherTask>("X2");
    EXPECT_TRUE(queue().EnqueueUniqueType<OtherTask>(second));
    EXPECT_TRUE(queue().HasTask<OtherTask>());
    EXPECT_TRUE(queue().HasTask<ManualTask>()) << "a derived type counts";
    EXPECT_EQ(queue().GetTask<ManualTask>(), second);
    EXPECT_FALSE(queue().EnqueueUniqueType<OtherTask>(Make<OtherTask>("X3")));
    EXPECT_EQ(queue().Enqueue(nullptr), nullptr);
}

// The queue must already be free when it raises onEndQueue, or B would wait with nothing left to
// start it.
TEST_F(UITaskQueueTest, EnqueueFromTheEndOfTheQueueStartsAtOnce) {
    Listen();
    auto a = Make("A"), b = Make("B");
    bool enqueued = false;
    subscriptions += queue().onEndQueue().Subscribe([&](UITaskPtr) {
        // Limits the handler to one Enqueue, however often the queue ends.
        if (!enqueued) {
            enqueued = true;
            queue().Enqueue(b);
        }
    });
    queue().Enqueue(a);
    a->Finish();
    EXPECT_EQ(queue().GetActive(), b);
    EXPECT_EQ(journal, (std::vector<std::string>{"onStartQueue(A)", "start A", "onEndQueue(A)", "onStartQueue(B)",
                                                 "start B"}));
}

TEST_F(UITaskQueueTest, ATaskThatCannotStartDoesNotHoldTheQueue) {
    auto done = Make("Done");
    queue().Enqueue(done);
    done->Finish();
    auto after = Make("After");
    // The queue is idle, so Enqueue tries to start the finished task itself and the error reaches
    // the caller. The active slot must be empty afterwards, or "After" would only wait.
    EXPECT_THROW(queue().Enqueue(done), Core::Utils::InvalidOperationError);
    EXPECT_EQ(queue().GetActive(), nullptr);
    queue().Enqueue(after);
    EXPECT_EQ(queue().GetActive(), after);
}

TEST_F(UITaskQueueTest, StartErrorsNameTheStateAndTheFunction) {
    // An empty task finishes within StartTask, so the second call meets the state "finished" that
    // the message names.
    auto task = SimpleUITask::Empty();
    task->StartTask();
    try {
        task->StartTask();
        FAIL() << "a finished task started again";
    } catch (const Core::Utils::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Not initialized to start: finished in SimpleUITask");
    }

    int calls = 0;
    // With false, a null result is an error, and the last argument is the name that ends the
    // message. With true, as further down, the task simply finishes.
    auto nothing = SimpleUITask::FromTaskFn([&]() -> UITaskPtr { ++calls; return nullptr; }, false, "OpenShop");
    bool ended = false;
    SubscribeOnce(nothing->onEndQueue(), [&] { ended = true; });
    try {
        nothing->StartTask();
        FAIL() << "a function that yields no task";
    } catch (const Core::Utils::NullReferenceError& e) {
        EXPECT_STREQ(e.what(), "NRE in SimpleUITask after resolving fn: OpenShop");
    }
    EXPECT_TRUE(ended) << "it completes before it throws";
    auto allowed = SimpleUITask::FromTaskFn([]() -> UITaskPtr { return nullptr; }, true);
    EXPECT_NO_THROW(allowed->StartTask());
    EXPECT_EQ(allowed->state(), UITaskState::finished);
}

// AndThen returns the last task of the chain. Adding C to A therefore puts it after B and leaves A
// -> B intact, and a null addition gives back the task passed in.
TEST_F(UITaskQueueTest, ChainToolsAppendAtTheEndAndRunFunctionsLate) {
    auto a = Make("A"), b = Make("B"), c = Make("C");
    EXPECT_EQ(UITaskTools::AndThen(a, b), b);
    EXPECT_EQ(UITaskTools::AndThen(a, nullptr), a);
    EXPECT_EQ(UITaskTools::AndThen(a, c), c);
    EXPECT_EQ(a->next(), b);
    EXPECT_EQ(b->next(), c);

    bool called = false;
    // The function runs when C finishes, so E does not exist before that.
    auto late = UITaskTools::AndThenFn(c, [&]() -> UITaskPtr {
        called = true;
        return Make("E");
    });
    EXPECT_EQ(c->next(), late);
    // No queue is involved: each finished task starts the next one itself.
    a->StartTask();
    a->Finish();
    b->Finish();
    EXPECT_FALSE(called);
    c->Finish();
    EXPECT_TRUE(called);
    EXPECT_EQ(journal, (std::vector<std::string>{"start A", "start B", "start C", "start E"}));
}

// With one side null there is nothing to combine and the other side comes back unchanged.
// Otherwise both start together, and T2 ending first leaves the parallel task running until T1
// ends.
TEST_F(UITaskQueueTest, AParallelTaskEndsWhenBothChainsHaveEnded) {
    auto t1 = Make("T1"), t2 = Make("T2");
    EXPECT_EQ(UITaskTools::ParallelWith(t1, nullptr), t1);
    EXPECT_EQ(UITaskTools::ParallelWith(nullptr, t2), t2);
    EXPECT_EQ(UITaskTools::ParallelWith(nullptr, nullptr), nullptr);
    auto both = UITaskTools::ParallelWith(t1, t2);
    both->StartTask();
    EXPECT_EQ(journal, (std::vector<std::string>{"start T1", "start T2"}));
    t2->Finish();
    EXPECT_EQ(both->state(), UITaskState::running);
    t1->Finish();
    EXPECT_EQ(both->state(), UITaskState::finished);
}

TEST_F(UITaskQueueTest, AwaitablesSeeOnlyEndsAfterTheirCall) {
    auto a = Make("A");
    auto early = SimpleUITask::Empty();
    early->StartTask();
    // This end has already passed and is not replayed, so the awaitable stays incomplete.
    auto missed = UITaskTools::ToTaskOnEndQueue(early);
    auto finished = UITaskTools::ToTaskOnFinish(a);
    auto ended = UITaskTools::ToTaskOnEndQueue(a);
    a->StartTask();
    EXPECT_FALSE(finished.IsCompleted());
    a->Finish();
    EXPECT_TRUE(finished.IsCompleted());
    EXPECT_TRUE(ended.IsCompleted());
    EXPECT_FALSE(missed.IsCompleted());
}

// The 22 frames at scale 1 are enough for the 2 seconds, so the 40 frames before them would have
// been too, had the wait counted unscaled time.
TEST_F(UITaskQueueTest, AWaitStopsWhileTimeIsStopped) {
    auto wait = SimpleUITask::WaitForSeconds(2);
    wait->StartTask();
    Platform::Time::SetTimeScale(0);
    pump.Frames(40);
    EXPECT_EQ(wait->state(), UITaskState::running);
    Platform::Time::SetTimeScale(1);
    pump.Frames(22);
    EXPECT_EQ(wait->state(), UITaskState::finished);
}

}  // namespace
