#pragma once
// What the system popups share: their kinds made known to the templates, the
// application's quit (the program installs it; the disk-full popup's only way out),
// and the canvas order their wrappers get.

#include <functional>

#include "platform/ui/CanvasSortOrder.h"

namespace Platform {
class ComponentRegistry;
}

namespace Core::UI::Pref {
class WrappedPopup;
}

namespace View::Popups {

// Registers every popup kind of this module (and the framework's and the screens');
// again does nothing.
void RegisterSystemPopups();
void RegisterSystemPopups(Platform::ComponentRegistry& registry);

class AppQuit {
public:
    // An empty action puts back the default, which only logs.
    static void Set(std::function<void()> quit);
    static void Quit();
};

// Raises the popup's wrapper canvas to the order.
void SetWrapperOrder(Core::UI::Pref::WrappedPopup& popup, Platform::CanvasSortOrder order);
// A button's answer that closes the popup: it closes, then runs the action once (taken
// out of `action`; a tap while the popup closes does nothing).
void CloseThenRun(Core::UI::Pref::WrappedPopup& popup, std::function<void()>& action);

}  // namespace View::Popups
