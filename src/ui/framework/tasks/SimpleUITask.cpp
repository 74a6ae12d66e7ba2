/*
 * Runs a callback as a UI task and ends the task when the callback reports completion. The
 * factories wrap an action, another task or a delay into such a callback, and StartTask runs it
 * once. Success goes through Complete to the next task in the chain, while an exception thrown
 * before completion ends the task as failed.
 */
#include "ui/framework/tasks/SimpleUITask.h"

#include <exception>
#include <utility>

#include "foundation/core/log/Errors.h"
#include "platform/async/Task.h"
#include "platform/async/Waits.h"

namespace Core::UI {
namespace {

// Both parameters are taken by value: the coroutine frame keeps its own copy of done, which holds
// the task alive during the wait.
Platform::Task<void> WaitThenComplete(float seconds, SimpleUITask::Done done) {
    co_await Platform::Delay(seconds);
    done();
}

}  // namespace

SimpleUITask::SimpleUITask(Work work) : action(std::move(work)) { SetState(UITaskState::initialized); }

std::shared_ptr<SimpleUITask> SimpleUITask::FromWork(Work work) { return std::make_shared<SimpleUITask>(std::move(work)); }

std::shared_ptr<SimpleUITask> SimpleUITask::FromAction(std::function<void()> action) {
    return FromWork([action = std::move(action)](Done done) {
        // If the action throws, done is not reached and StartTask ends the task as failed.
        if (action) action();
        done();
    });
}

std::shared_ptr<SimpleUITask> SimpleUITask::FromTaskFn(std::function<UITaskPtr()> taskFn, bool allowNull,
                                                       std::string fnName) {
    return FromWork([taskFn = std::move(taskFn), allowNull, fnName = std::move(fnName)](Done done) {
        UITaskPtr task = taskFn ? taskFn() : nullptr;
        if (!task) {
            // Completes first, so by the time the error is thrown the state is finished and
            // StartTask passes it to the caller instead of failing the task.
            done();
            if (!allowNull)
                throw Core::Utils::NullReferenceError("NRE in SimpleUITask after resolving fn: " + fnName);
            return;
        }
        // Subscribed before the start, because the task may end its chain inside StartTask.
        SubscribeOnce(task->onEndQueue(), done);
        task->StartTask();
    });
}

std::shared_ptr<SimpleUITask> SimpleUITask::Empty() {
    static const Work completeAtOnce = [](Done done) { done(); };
    return FromWork(completeAtOnce);
}

std::shared_ptr<SimpleUITask> SimpleUITask::With(const std::function<void(SimpleUITask&)>& selfFn) {
    auto task = Empty();
    if (selfFn) selfFn(*task);
    return task;
}

std::shared_ptr<SimpleUITask> SimpleUITask::WaitForSeconds(float seconds) {
    return FromWork([seconds](Done done) { WaitThenComplete(seconds, std::move(done)).Forget(Platform::CancelReport::ignore); });
}

void SimpleUITask::StartTask() {
    if (state() != UITaskState::initialized)
        throw Core::Utils::InvalidOperationError(std::string("Not initialized to start: ") + UITaskStateName(state()) +
                                                 " in " + Describe());
    auto self = std::static_pointer_cast<SimpleUITask>(shared_from_this());
    SetState(UITaskState::running);
    // The task keeps no hold on its work once started: a work that keeps the
    // completion callback (which holds the task) makes no cycle with it.
    Work work = std::move(action);
    // A moved-from std::function has an unspecified value, so it is emptied explicitly.
    action = nullptr;
    try {
        // An empty work throws std::bad_function_call here and is handled like any failed work.
        work([self] { self->Complete(); });
    } catch (...) {
        // An error of a later task of the chain (this one has completed) is not ours.
        if (state() != UITaskState::running) throw;
        FinishFailed(std::current_exception());
    }
}

// A completion that comes after a failure is ignored too, so it cannot start the next task.
void SimpleUITask::Complete() {
    if (state() != UITaskState::running) return;  // completing twice changes nothing
    FinishAndHandOn();
}

}  // namespace Core::UI
