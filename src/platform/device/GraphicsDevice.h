#pragma once
// The graphics device that draws the game, as the support and crash-report code
// read it. The window tells it when it makes its renderer; a program without a
// window (headless runs, tools, tests) draws on none.

#include <string>

namespace Platform {

struct GraphicsDeviceFacts {
    std::string vendor = "none";
    std::string name = "none";  // the renderer, or the OpenGL device it draws on
    std::string version = "none";
};

class GraphicsDevice {
public:
    static const GraphicsDeviceFacts& Facts();
    static void SetFacts(GraphicsDeviceFacts facts);
    // Back to no device (the window that drew has gone).
    static void ResetFacts();
};

}  // namespace Platform
