/*
 * Holds the screen's values as process-wide state, read by the cameras and changed through the
 * setters. Width and height never fall below 1, so dividing by them is always defined.
 */
#include "platform/camera/Screen.h"

#include <optional>

namespace Platform {
namespace {
constexpr int defaultWidth = 1280, defaultHeight = 720;
constexpr float defaultDpi = 96;
int screenWidth = defaultWidth, screenHeight = defaultHeight;
float screenDpi = defaultDpi;
std::optional<Rect> safe;
}  // namespace

int Screen::width() { return screenWidth; }
int Screen::height() { return screenHeight; }
float Screen::dpi() { return screenDpi; }
// Without a set area this follows the current size; a set one stays as given through later SetSize
// calls, until Reset.
Rect Screen::safeArea() { return safe.value_or(Rect{0, 0, float(screenWidth), float(screenHeight)}); }

void Screen::SetSize(int width, int height) {
    screenWidth = width > 0 ? width : 1;
    screenHeight = height > 0 ? height : 1;
}
void Screen::SetDpi(float dpi) { screenDpi = dpi > 0 ? dpi : defaultDpi; }
void Screen::SetSafeArea(Rect area) { safe = area; }
void Screen::Reset() {
    screenWidth = defaultWidth;
    screenHeight = defaultHeight;
    screenDpi = defaultDpi;
    safe.reset();
}

}  // namespace Platform
