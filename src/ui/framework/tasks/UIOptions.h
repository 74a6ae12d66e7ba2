#pragma once
// What a task asks of the hotel view's HUD while it heads the queue.

namespace Core::UI {

struct UIOptions {
    bool hideUIGroup = true;
    bool deactivateGemsPane = false;
    bool deactivateCoinsPane = false;
};

}  // namespace Core::UI
