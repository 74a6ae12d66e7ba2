#pragma once
// Something modal the game puts on screen (a popup, a screen, a callback's work) as a
// task: it is started once, finishes once, and then starts its `next` task. Whoever
// subscribed to onEndQueue hears the end of the whole chain: the subscribers are
// handed on to `next` when the task finishes.
//
// Tasks are held by shared pointers; a popup's task outlives the popup's object, so a
// chain never points at a destroyed object.

#include <exception>
#include <functional>
#include <memory>
#include <string>

#include "platform/reactive/Signal.h"
#include "platform/reactive/Subscription.h"
#include "ui/framework/tasks/UIOptions.h"
#include "ui/framework/tasks/UITaskState.h"

namespace Platform {
class Component;
}

namespace Core::UI {

class UITask;
using UITaskPtr = std::shared_ptr<UITask>;

class UITask : public std::enable_shared_from_this<UITask> {
public:
    virtual ~UITask() = default;

    UITaskState state() const { return taskState; }
    const UITaskPtr& next() const { return nextTask; }
    void SetNext(UITaskPtr task) { nextTask = std::move(task); }
    virtual std::shared_ptr<UIOptions> uiOptions() const { return nullptr; }

    // Raised when this task finishes.
    Platform::Signal<>& onFinish() { return finishSignal; }
    // Raised when this task and every task of its next chain have finished.
    Platform::Signal<>& onEndQueue() { return endQueueSignal; }

    virtual void StartTask() = 0;
    // A readable name of the task for messages.
    virtual std::string Describe() const = 0;
    // The scene component that is the task (a popup), or none.
    virtual Platform::Component* component() const { return nullptr; }

protected:
    void SetState(UITaskState state) { taskState = state; }
    // Sets finished and raises onFinish; then starts `next` with this task's onEndQueue
    // subscribers handed on to it, or raises onEndQueue when there is no next.
    void FinishAndHandOn();
    // The end of a task whose work failed: finished, onFinish, then onEndQueue without
    // starting `next` (the rest of the chain may rely on the failed work); then the
    // error goes to UITaskErrors (after the cleanup, when given).
    void FinishFailed(std::exception_ptr error, const std::function<void()>& cleanup = {});

private:
    UITaskState taskState = UITaskState::created;
    UITaskPtr nextTask;
    Platform::Signal<> finishSignal;
    Platform::Signal<> endQueueSignal;
    // The subscriptions that earlier tasks of the chain handed on to this one.
    Platform::SubscriptionBag handedOn;
};

// Calls the handler at the signal's next raise only. The subscription holds itself:
// it ends after that raise, or with the signal.
void SubscribeOnce(Platform::Signal<>& signal, std::function<void()> handler);

// The task as T: the task itself or the component that it is.
template <class T>
T* TaskAs(const UITaskPtr& task) {
    if (!task) return nullptr;
    if (auto* self = dynamic_cast<T*>(task.get())) return self;
    return dynamic_cast<T*>(task->component());
}

}  // namespace Core::UI
