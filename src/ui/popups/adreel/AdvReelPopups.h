#pragma once
// The ad reel's popup as the game opens it: its kinds for the templates, and the shower
// that the reel's controller is given (its views' showPopup).

#include <vector>

#include "platform/async/Task.h"
#include "ui/popups/adreel/AdvReelPopup.h"

namespace Platform {
class ComponentRegistry;
}

namespace View::Popups::AdvReel {

void RegisterAdvReelPopups(Platform::ComponentRegistry& registry);

// The popup over these slots, queued on the main UI task queue; ends when its queue
// ends. Without a main controller (headless) it shows nothing and ends at once.
Platform::Task<void> ShowAdvReelPopup(Core::App& app, AdvReelPopupHost host,
                                      std::vector<Core::AppModule::Routines::Modules::AdvReelSlotData> slots);

}  // namespace View::Popups::AdvReel
