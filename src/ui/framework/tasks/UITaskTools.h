#pragma once
// Helpers that build and join task chains, and the awaitables through which the rest
// of the game waits for a task: subscribe first, then start or enqueue it.

#include <functional>
#include <utility>

#include "platform/async/Task.h"
#include "ui/framework/tasks/SimpleUITask.h"
#include "ui/framework/tasks/UITask.h"

namespace Core::UI::UITaskTools {

template <class T>
std::shared_ptr<T> With(std::shared_ptr<T> self, const std::function<void(T&)>& selfFn) {
    if (selfFn) selfFn(*self);
    return self;
}

// Appends the task after the last task of self's chain and returns the appended
// task; a missing task leaves the chain alone and returns self.
UITaskPtr AndThen(const UITaskPtr& self, UITaskPtr task);
// Appends a task that calls taskFn only when the chain reaches it (none allowed).
UITaskPtr AndThenFn(const UITaskPtr& self, std::function<UITaskPtr()> taskFn);
UITaskPtr AndThenAction(const UITaskPtr& self, std::function<void()> action);

UITaskPtr AsUiTask(SimpleUITask::Work work);
template <class A>
UITaskPtr AsUiTask(std::function<void(A, SimpleUITask::Done)> work, A argument) {
    return SimpleUITask::FromWork(
        [work = std::move(work), argument = std::move(argument)](SimpleUITask::Done done) { work(argument, std::move(done)); });
}

// A task that starts both chains, t1 first, and completes when both have ended; with
// one of them missing, the other.
UITaskPtr ParallelWith(UITaskPtr t1, UITaskPtr t2);

// Complete at the task's next onFinish / onEndQueue after this call.
Platform::Task<void> ToTaskOnFinish(const UITaskPtr& task);
Platform::Task<void> ToTaskOnEndQueue(const UITaskPtr& task);
// Ends every wait of ToTaskOnFinish and ToTaskOnEndQueue that has not ended, as
// cancelled: the program's end, while what the waiting routines touch still exists (a
// routine waiting on a popup the player never closed would otherwise stay suspended).
void CancelPendingWaits();

}  // namespace Core::UI::UITaskTools
