#pragma once
// The GUI pass of a frame: in the render phase, before the scene is drawn, the
// installed GUI backend opens its frame, every drawer runs in the order added, and the
// backend closes the frame (the window then draws what it built over the scene). A
// drawer that the pass removes while it runs is not called again.

#include <functional>

#include "platform/reactive/Subscription.h"

namespace Platform {

class GuiPass {
public:
    using Drawer = std::function<void()>;

    // The drawer runs in every pass until the subscription ends.
    static Subscription Add(Drawer drawer);
    // One pass now (the frame loop's render phase calls it); nothing without a backend.
    static void Run();
    // The frame loop runs the pass from now on (the first backend installed asks it).
    static void RegisterWithFrameLoop();
};

}  // namespace Platform
