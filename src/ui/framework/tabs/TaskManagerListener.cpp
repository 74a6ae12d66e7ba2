/*
 * Subscribes to the three queue signals of a task manager and turns each into one call of the
 * stored callback. The callback gets the options of the task concerned, which may be null.
 */
#include "ui/framework/tabs/TaskManagerListener.h"

#include <utility>

#include "platform/scene/GameObject.h"
#include "ui/framework/tasks/UITaskManager.h"

namespace View::Components::OffScreen {

using Core::UI::UITaskPtr;

void TaskManagerListener::StartListeningChanges(Platform::GameObject& object, Core::UI::UITaskManager& taskManager,
                                                OnChange onChange) {
    if (object.GetComponent<TaskManagerListener>()) return;
    object.AddComponent<TaskManagerListener>()->Init(taskManager, std::move(onChange));
}

void TaskManagerListener::Init(Core::UI::UITaskManager& taskManager, OnChange onShowUIGroup) {
    onChange = std::move(onShowUIGroup);
    // A repeated Init drops the earlier subscriptions, so one event is not told twice.
    subscriptions.Clear();
    auto tell = [this](bool end, const UITaskPtr& task) {
        if (onChange) onChange(end, task ? task->uiOptions() : nullptr);
    };
    subscriptions += taskManager.onStartQueue().Subscribe([tell](UITaskPtr task) { tell(false, task); });
    // The options come from the task taking over; the manager raises this signal with a null first
    // argument.
    subscriptions += taskManager.onSwitchTask().Subscribe([tell](UITaskPtr, UITaskPtr next) { tell(false, next); });
    subscriptions += taskManager.onEndQueue().Subscribe([tell](UITaskPtr task) { tell(true, task); });
}

}  // namespace View::Components::OffScreen
