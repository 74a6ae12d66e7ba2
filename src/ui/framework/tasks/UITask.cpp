/*
 * Implements the end of a task: a success starts the next task and passes the chain's listeners to
 * it, a failure stops the chain and reports the error. Both set the finished state before raising
 * signals, so handlers see it.
 */
#include "ui/framework/tasks/UITask.h"

#include <utility>

#include "ui/framework/tasks/UITaskErrors.h"

namespace Core::UI {

// A value without a case gives "unknown" rather than null, so the result can go straight into a
// message.
const char* UITaskStateName(UITaskState state) {
    switch (state) {
        case UITaskState::created: return "created";
        case UITaskState::initialized: return "initialized";
        case UITaskState::running: return "running";
        case UITaskState::shaded: return "shaded";
        case UITaskState::inactive: return "inactive";
        case UITaskState::finishing: return "finishing";
        case UITaskState::finished: return "finished";
    }
    return "unknown";
}

void SubscribeOnce(Platform::Signal<>& signal, std::function<void()> handler) {
    // Created empty first, because the handler has to capture the token before Subscribe returns
    // the subscription to put in it.
    auto token = std::make_shared<Platform::Subscription>();
    *token = signal.Subscribe([token, handler = std::move(handler)] {
        if (!token->IsSubscribed()) return;
        token->Dispose();  // the slot goes after this raise, and with it the token
        handler();
    });
}

void UITask::FinishAndHandOn() {
    UITaskPtr self = shared_from_this();  // a handler may drop the last holder
    taskState = UITaskState::finished;
    finishSignal.Invoke();
    // Read after onFinish is raised, so a finish handler can still set the next task.
    if (UITaskPtr following = nextTask) {
        if (endQueueSignal.HasSubscribers()) {
            // With A, B and C chained and a listener on A, A's signal is raised from B's end; B
            // hands its own signal on to C, so the listener hears only C's end.
            auto handed = std::make_shared<Platform::Signal<>>(std::move(endQueueSignal));
            endQueueSignal = Platform::Signal<>();
            following->handedOn.Add(following->endQueueSignal.Subscribe([handed] { handed->Invoke(); }));
        }
        following->StartTask();
    } else {
        endQueueSignal.Invoke();
    }
}

void UITask::FinishFailed(std::exception_ptr error, const std::function<void()>& cleanup) {
    UITaskPtr self = shared_from_this();
    const std::string text = Describe();
    taskState = UITaskState::finished;
    // If a handler throws, the cleanup and the report of the work's error still run before the
    // handler's own exception goes on.
    try {
        finishSignal.Invoke();
        endQueueSignal.Invoke();
    } catch (...) {
        if (cleanup) cleanup();
        UITaskErrors::Report(text, std::move(error));
        throw;
    }
    if (cleanup) cleanup();
    UITaskErrors::Report(text, std::move(error));
}

}  // namespace Core::UI
