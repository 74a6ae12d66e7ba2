#pragma once
// How a routine shows a UI task and waits until its queue has ended: through the main
// controller's queue, or started at once.

#include "platform/async/Task.h"
#include "ui/framework/tasks/UITask.h"

namespace Core::UI {
class UITaskManager;
}

namespace Core::AppModule::Routines {

Platform::Task<void> EnqueueAndWait(Core::UI::UITaskManager& queue, Core::UI::UITaskPtr task);
Platform::Task<void> StartAndWait(Core::UI::UITaskPtr task);

}  // namespace Core::AppModule::Routines
