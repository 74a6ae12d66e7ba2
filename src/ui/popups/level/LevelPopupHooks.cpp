/*
 * Holds the one shared set of hooks, built on first use, and asks both lesson sources, skipping
 * unset ones.
 */
#include "ui/popups/level/LevelPopupHooks.h"

#include "ui/screens/hotelview/HudHooks.h"

namespace View::Popups {

LevelPopupHooks& LevelPopupHooks::Get() {
    static LevelPopupHooks hooks;
    return hooks;
}

bool LevelPopupHooks::TutorialBusy() const {
    const auto& hud = View::Screen::HudHooks::Installed().isLessonRunning;
    return (isTutorialBusy && isTutorialBusy()) || (hud && hud());
}

}  // namespace View::Popups
