#pragma once
// Opens the developer's admin panel: from the hotel view's admin button (through its
// hook), and from the window's key F12 over the hotel view or a running level. Neither
// does anything for a player without the developer's rights.

#include <functional>

#include "platform/reactive/Subscription.h"

namespace Core {
class App;
}

namespace Core::AppLifetime {

inline constexpr const char* admPanelKey = "F12";

// Queues the panel on the main controller's UI queue; onClosed runs when it closes.
void OpenAdmPanel(Core::App& app, bool startLevelTab, std::function<void()> onClosed);
// The key opens the panel while the subscription lives.
Platform::Subscription ListenForAdmPanelKey(Core::App& app);

}  // namespace Core::AppLifetime
