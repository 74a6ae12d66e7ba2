#pragma once
// The settings popups' kinds, the settings popup as the HUD's button opens it, and the
// in-level pause popup made known to the in-level screen.

#include "ui/framework/tasks/UITask.h"

namespace Core {
class App;
}
namespace Platform {
class ComponentRegistry;
}

namespace View::Popups::Settings {

void RegisterSettingsPopups(::Platform::ComponentRegistry& registry);

// Makes GameSettingsPopup the in-level screen's pause popup (the program calls it at
// start; without it the pause button only offers to leave the level).
void InstallPausePopup();

// Made from its template and initialised, not started: the caller enqueues it.
Core::UI::UITaskPtr OpenSettingsPopup(Core::App& app, bool openProfileTab = false);

}  // namespace View::Popups::Settings
