/*
 * Forwards the wait for a chain's end to UITaskTools, while the test variant ignores its argument
 * and returns a completed task.
 */
#include "shell/TaskSupport.h"

#include "ui/framework/tasks/UITaskTools.h"

namespace Core::AppModule {

Platform::Task<void> TaskSupportImpl::ToTaskOnEndQueue(std::shared_ptr<Core::UI::UITask> uiTask) {
    return Core::UI::UITaskTools::ToTaskOnEndQueue(uiTask);
}

Platform::Task<void> TaskSupportForTest::ToTaskOnEndQueue(std::shared_ptr<Core::UI::UITask>) {
    return Platform::CompletedTask();
}

}  // namespace Core::AppModule
