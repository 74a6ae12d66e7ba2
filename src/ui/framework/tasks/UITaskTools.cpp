/*
 * Builds task chains by following each task's next link to the tail, wraps plain functions as
 * tasks, and turns a task's signals into awaitables. Each wait is a completion source that stays
 * in one shared table from the call until its signal comes or CancelPendingWaits takes it out.
 * Signal and cancel can come in either order, so both use the Try forms and the first one decides
 * how the wait ends.
 */
#include "ui/framework/tasks/UITaskTools.h"

#include <cstdint>
#include <map>
#include <memory>

#include "platform/async/CompletionSource.h"

namespace Core::UI::UITaskTools {
namespace {

// The waits on a task's end that have not ended yet, so the program's end can end them.
struct PendingWaits {
    std::map<uint64_t, Platform::CompletionSource<>> sources;
    uint64_t next = 0;
};

PendingWaits& Pending() {
    static PendingWaits pending;
    return pending;
}

Platform::Task<void> OnNextRaise(Platform::Signal<>& signal) {
    Platform::CompletionSource<> source;
    // Ids only grow, so a signal that comes after a cancel cannot erase a newer wait: its id is
    // simply no longer in the table.
    const uint64_t id = ++Pending().next;
    Pending().sources.emplace(id, source);
    SubscribeOnce(signal, [source, id]() mutable {
        Pending().sources.erase(id);
        source.TrySetResult();
    });
    return source.task();
}

}  // namespace

void CancelPendingWaits() {
    // The table is emptied before anything is cancelled, so a resumed routine that begins a new
    // wait changes the table and not the map being looped over. Such a new wait is not cancelled
    // by this call.
    auto sources = std::move(Pending().sources);
    Pending().sources.clear();
    for (auto& [id, source] : sources) source.TrySetCanceled();
}

UITaskPtr AndThen(const UITaskPtr& self, UITaskPtr task) {
    if (!task) return self;
    // For a chain A, B, joining C to A makes A, B, C and returns C. A further call may therefore
    // start from either end with the same result. With a task given, self must not be null.
    UITask* last = self.get();
    while (last->next()) last = last->next().get();
    last->SetNext(task);
    return task;
}

UITaskPtr AndThenFn(const UITaskPtr& self, std::function<UITaskPtr()> taskFn) {
    if (!taskFn) return self;
    return AndThen(self, SimpleUITask::FromTaskFn(std::move(taskFn), true));
}

UITaskPtr AndThenAction(const UITaskPtr& self, std::function<void()> action) {
    return AndThen(self, SimpleUITask::FromAction(std::move(action)));
}

UITaskPtr AsUiTask(SimpleUITask::Work work) { return SimpleUITask::FromWork(std::move(work)); }

UITaskPtr ParallelWith(UITaskPtr t1, UITaskPtr t2) {
    if (!t1) return t2;
    if (!t2) return t1;
    return SimpleUITask::FromWork([t1, t2](SimpleUITask::Done done) {
        // Both subscriptions share this one count, as each holds its own copy of the lambda. They
        // are made before either start, so a chain that ends inside StartTask still counts: t1
        // brings it to 1, t2 to 2, and only then is done called.
        auto ended = std::make_shared<int>(0);
        auto end = [ended, done] {
            if (++*ended == 2) done();
        };
        SubscribeOnce(t1->onEndQueue(), end);
        SubscribeOnce(t2->onEndQueue(), end);
        t1->StartTask();
        t2->StartTask();
    });
}

Platform::Task<void> ToTaskOnFinish(const UITaskPtr& task) { return OnNextRaise(task->onFinish()); }
Platform::Task<void> ToTaskOnEndQueue(const UITaskPtr& task) { return OnNextRaise(task->onEndQueue()); }

}  // namespace Core::UI::UITaskTools
