#pragma once
// A popup shown through the running level: the level pauses until it leaves the
// UI task queue.

#include <functional>

namespace Model::Game {

class LevelPopup {
public:
    virtual ~LevelPopup() = default;

    // Starts the popup's UI task.
    virtual void StartTask() = 0;
    // Runs the action once the popup's task has left the queue.
    virtual void OnEndQueue(std::function<void()> action) = 0;
};

}  // namespace Model::Game
