/*
 * Both helpers take the end-of-queue task before they set the UI task going, so an ending that
 * comes at once is still seen; a null task ends the wait immediately.
 */
#include "shell/routines/RoutineTasks.h"

#include "ui/framework/tasks/UITaskManager.h"
#include "ui/framework/tasks/UITaskTools.h"

namespace Core::AppModule::Routines {

Platform::Task<void> EnqueueAndWait(Core::UI::UITaskManager& queue, Core::UI::UITaskPtr task) {
    if (!task) co_return;
    auto ended = Core::UI::UITaskTools::ToTaskOnEndQueue(task);
    queue.Enqueue(task);
    co_await ended;
}

Platform::Task<void> StartAndWait(Core::UI::UITaskPtr task) {
    if (!task) co_return;
    auto ended = Core::UI::UITaskTools::ToTaskOnEndQueue(task);
    task->StartTask();
    co_await ended;
}

}  // namespace Core::AppModule::Routines
