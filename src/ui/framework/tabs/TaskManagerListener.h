#pragma once
// Tells one callback when the UI task queue starts, switches and ends, with the
// running task's options: (false, options) at a start or a switch, (true, options of
// the finished head) at the end. The main controller drives the HUD's flags with it.

#include <functional>
#include <memory>

#include "platform/reactive/Subscription.h"
#include "platform/scene/Component.h"
#include "ui/framework/tasks/UIOptions.h"

namespace Platform {
class GameObject;
}

namespace Core::UI {
class UITaskManager;
}

namespace View::Components::OffScreen {

class TaskManagerListener : public Platform::Component {
public:
    using OnChange = std::function<void(bool isEndQueue, std::shared_ptr<Core::UI::UIOptions> options)>;

    // Adds a listener to the object unless it has one (the first registration stays).
    static void StartListeningChanges(Platform::GameObject& object, Core::UI::UITaskManager& taskManager,
                                      OnChange onChange);
    void Init(Core::UI::UITaskManager& taskManager, OnChange onShowUIGroup);

private:
    OnChange onChange;
    Platform::SubscriptionBag subscriptions;  // end with the component
};

}  // namespace View::Components::OffScreen
