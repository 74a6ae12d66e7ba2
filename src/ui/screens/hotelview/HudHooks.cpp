/*
 * Holds one static set of hooks, which Install replaces as a whole.
 */
#include "ui/screens/hotelview/HudHooks.h"

namespace View::Screen {

HudHooks& HudHooks::Installed() {
    static HudHooks hooks;
    return hooks;
}

void HudHooks::Install(HudHooks hooks) { Installed() = std::move(hooks); }

}  // namespace View::Screen
