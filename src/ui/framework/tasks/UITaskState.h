#pragma once
// Where a UI task is in its life: made, ready, shown, hidden under a nested task,
// waiting for a sub-task while shown, closing, done.

#include <cstdint>

namespace Core::UI {

enum class UITaskState : std::int32_t {
    created = 0,
    initialized = 1,
    running = 2,
    shaded = 3,
    inactive = 4,
    finishing = 5,
    finished = 6,
};

const char* UITaskStateName(UITaskState state);

}  // namespace Core::UI
