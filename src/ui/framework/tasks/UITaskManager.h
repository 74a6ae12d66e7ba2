#pragma once
// The UI task queue: runs one task chain at a time, in the order the chains came.
// onStartQueue(task) when a task starts while the queue was idle, onSwitchTask(none,
// task) for each further waiting task started after a chain ended, onEndQueue(head)
// when a chain ended and nothing waits. Only waiting tasks count for HasTask and
// GetTask; the running chain is not looked at.

#include <deque>

#include "platform/reactive/Signal.h"
#include "platform/reactive/Subscription.h"
#include "ui/framework/tasks/UITask.h"

namespace Core::UI {

class UITaskManager {
public:
    virtual ~UITaskManager() = default;

    virtual Platform::Signal<UITaskPtr>& onStartQueue() = 0;
    virtual Platform::Signal<UITaskPtr, UITaskPtr>& onSwitchTask() = 0;
    virtual Platform::Signal<UITaskPtr>& onEndQueue() = 0;

    template <class T> bool HasTask() const { return GetTask<T>() != nullptr; }
    template <class T> UITaskPtr GetTask() const {
        for (const UITaskPtr& task : Waiting())
            if (TaskAs<T>(task)) return task;
        return nullptr;
    }
    virtual UITaskPtr GetActive() const = 0;
    // Appends the task and starts it when the queue is idle; returns it (none for none).
    virtual UITaskPtr Enqueue(UITaskPtr task) = 0;
    // Enqueues unless a task of type T waits (a running one does not count).
    template <class T> bool EnqueueUniqueType(UITaskPtr task) {
        if (HasTask<T>()) return false;
        Enqueue(std::move(task));
        return true;
    }

protected:
    virtual const std::deque<UITaskPtr>& Waiting() const = 0;
};

class UITaskManagerImpl : public UITaskManager {
public:
    Platform::Signal<UITaskPtr>& onStartQueue() override { return startSignal; }
    Platform::Signal<UITaskPtr, UITaskPtr>& onSwitchTask() override { return switchSignal; }
    Platform::Signal<UITaskPtr>& onEndQueue() override { return endSignal; }

    UITaskPtr GetActive() const override { return active; }
    // A task whose StartTask throws (one that was not ready) is dropped: the queue goes
    // on with the next waiting chain, then the error reaches the caller.
    UITaskPtr Enqueue(UITaskPtr task) override;

protected:
    const std::deque<UITaskPtr>& Waiting() const override { return tasks; }

private:
    bool StartNext(bool fromIdle);
    void OnChainEnded();

    std::deque<UITaskPtr> tasks;
    UITaskPtr active;
    Platform::Subscription activeEnd;
    Platform::Signal<UITaskPtr> startSignal;
    Platform::Signal<UITaskPtr, UITaskPtr> switchSignal;
    Platform::Signal<UITaskPtr> endSignal;
};

}  // namespace Core::UI
