#pragma once
// The sorting orders of the game's canvases, bottom to top: a canvas that overrides
// sorting with a larger order draws over (and takes the pointer before) the smaller.

namespace Platform {

enum class CanvasSortOrder : int {
    screen = 0,
    inGameFlying = 10,
    highlight = 19,
    popup = 20,
    blackScreen = 26,
    viewFlying = 30,
    tutorialOverlay = 90,  // over every popup, so a lesson can point at their buttons
    tooltip = 100,
    loadingScreen = 110,
    systemErrorPopup = 120,
};

}  // namespace Platform
