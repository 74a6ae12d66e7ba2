#include "ui/framework/tasks/UITaskManager.h"

#include <exception>
#include <utility>

namespace Core::UI {

UITaskPtr UITaskManagerImpl::Enqueue(UITaskPtr task) {
    if (!task) return nullptr;
    tasks.push_back(task);
    StartNext(true);
    return task;
}

bool UITaskManagerImpl::StartNext(bool fromIdle) {
    if (active || tasks.empty()) return false;
    active = tasks.front();
    tasks.pop_front();
    UITaskPtr started = active;
    if (fromIdle) startSignal.Invoke(started);
    else switchSignal.Invoke(nullptr, started);
    activeEnd = started->onEndQueue().Subscribe([this] { OnChainEnded(); });
    try {
        started->StartTask();
    } catch (...) {
        // A task that could not start never ends its chain: let it go so that the
        // queue is not held by it for ever.
        if (active == started) {
            activeEnd.Dispose();
            active = nullptr;
            if (!StartNext(false)) endSignal.Invoke(started);
        }
        throw;
    }
    return true;
}

void UITaskManagerImpl::OnChainEnded() {
    UITaskPtr finished = std::move(active);
    active = nullptr;
    activeEnd.Dispose();
    if (!StartNext(false)) endSignal.Invoke(finished);
}

}  // namespace Core::UI
