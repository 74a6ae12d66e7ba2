#pragma once
// The marathon controller's views as the game shows them: the hotel view's marathon
// button (put into its place from its own template the first time), the play button's
// badge, the qualification, main, settings and league popups and the gift screens,
// queued on the main controller's task queue (a gift of the open main popup goes in
// over it). The game hands this to the controller (MarathonCtlImpl::SetViews).

#include <memory>

#include "events/marathon/MarathonCtlImpl.h"

namespace Core::AppLifetime {
class AppProxy;
}

namespace View::Popups::Marathon {

class MarathonIconBtn;

Core::AppModule::Happenings::Marathon::MarathonViews MakeGameMarathonViews(
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, std::weak_ptr<Core::AppModule::Happenings::Marathon::MarathonCtlImpl> ctl);

// The hotel view's marathon button, initialised; none without a hotel view or controller.
MarathonIconBtn* MarathonIcon(Core::App& app, Core::AppModule::Happenings::Marathon::MarathonCtl& ctl);
// The hotel view's marathon place shown while the controller shows its button, the
// button brought up to date, and the play button's badge.
void UpdateMarathonIconPack(Core::App& app, Core::AppModule::Happenings::Marathon::MarathonCtl& ctl);

}  // namespace View::Popups::Marathon
