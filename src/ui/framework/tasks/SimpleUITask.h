#pragma once
// A task whose work is a callback: the work gets a completion callback and must call
// it once when it is over. Ready from construction; it never shades or closes.

#include <functional>
#include <memory>
#include <string>

#include "ui/framework/tasks/UITask.h"

namespace Core::UI {

class SimpleUITask : public UITask {
public:
    using Done = std::function<void()>;
    using Work = std::function<void(Done)>;

    // The work; it calls its completion callback when it is over.
    static std::shared_ptr<SimpleUITask> FromWork(Work work);
    // Runs the action, then completes at once.
    static std::shared_ptr<SimpleUITask> FromAction(std::function<void()> action);
    // Calls the function when started: the task it yields is started and this one
    // completes when that chain ends; none completes at once and then, unless
    // allowNull, throws NullReferenceError "NRE in SimpleUITask after resolving fn: NAME".
    static std::shared_ptr<SimpleUITask> FromTaskFn(std::function<UITaskPtr()> taskFn, bool allowNull,
                                                    std::string fnName = "taskFn");

    // Work that completes at once (one shared work for every empty task).
    static std::shared_ptr<SimpleUITask> Empty();
    // An empty task handed to selfFn, then returned.
    static std::shared_ptr<SimpleUITask> With(const std::function<void(SimpleUITask&)>& selfFn);
    // Completes after that many seconds of scaled game time (a time scale of 0 stops it).
    static std::shared_ptr<SimpleUITask> WaitForSeconds(float seconds);

    explicit SimpleUITask(Work work);

    // Throws InvalidOperationError "Not initialized to start: STATE in TASK" unless ready.
    void StartTask() override;
    std::string Describe() const override { return "SimpleUITask"; }

private:
    void Complete();

    Work action;
};

}  // namespace Core::UI
