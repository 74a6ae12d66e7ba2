#pragma once
// An awaitable for the end of a UI task's whole chain, for the routines that wait for
// the popups they queue; the stand-in for automated runs without an interface
// answers at once.

#include <memory>

#include "platform/async/Task.h"

namespace Core::UI {
class UITask;
}

namespace Core::AppModule {

class TaskSupport {
public:
    virtual ~TaskSupport() = default;
    // Subscribe first, then start or enqueue the task.
    virtual Platform::Task<void> ToTaskOnEndQueue(std::shared_ptr<Core::UI::UITask> uiTask) = 0;
};

class TaskSupportImpl final : public TaskSupport {
public:
    Platform::Task<void> ToTaskOnEndQueue(std::shared_ptr<Core::UI::UITask> uiTask) override;
};

class TaskSupportForTest final : public TaskSupport {
public:
    Platform::Task<void> ToTaskOnEndQueue(std::shared_ptr<Core::UI::UITask> uiTask) override;
};

}  // namespace Core::AppModule
