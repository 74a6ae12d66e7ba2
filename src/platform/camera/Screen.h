#pragma once
// The screen the game draws on: its size in pixels, its density and the part of it
// that no notch or rounded corner hides. The window sets them; headless they keep
// the desktop defaults (1280 x 720 at 96 dots per inch, all of it safe).

#include "platform/math/Vector.h"

namespace Platform {

class Screen {
public:
    static int width();
    static int height();
    static float dpi();
    // In pixels, y up from the bottom of the screen.
    static Rect safeArea();

    static void SetSize(int width, int height);
    static void SetDpi(float dpi);
    static void SetSafeArea(Rect area);
    // Back to the defaults.
    static void Reset();
};

}  // namespace Platform
