#pragma once
// A UI task shown through the running level (Game::ShowPopup), which stays paused
// until the task's chain has ended.

#include <functional>

#include "level/runtime/game/LevelPopup.h"
#include "ui/framework/tasks/UITask.h"

namespace View::Screen {

class UiTaskLevelPopup final : public Model::Game::LevelPopup {
public:
    explicit UiTaskLevelPopup(Core::UI::UITaskPtr task) : task(std::move(task)) {}

    void StartTask() override { task->StartTask(); }
    void OnEndQueue(std::function<void()> action) override {
        Core::UI::SubscribeOnce(task->onEndQueue(), std::move(action));
    }

private:
    Core::UI::UITaskPtr task;
};

}  // namespace View::Screen
