#pragma once
// Render switches set once at start.

namespace Core::Utils::Platform {

class PlatformMagic {
public:
    // Turns on, for all shaders, the UI shaders' clipping to a rectangle.
    static void Init();
};

}  // namespace Core::Utils::Platform
