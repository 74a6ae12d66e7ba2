#pragma once
// The cascade controller's views as the game shows them: the hotel view's bar (put
// in its place from its own template the first time it is wanted), the start and
// main popups, the gift screen of the waiting rewards, and the tooltip naming the
// hotel the event runs in; popups go on the main controller's task queue.

#include <memory>

#include "events/cascade/CascadeGame.h"
#include "ui/popups/cascade/CascadePopupHost.h"

namespace Core {
class App;
}
namespace Core::AppLifetime {
class AppProxy;
}
namespace Core::AppModule::Happenings::Cascade {
class CascadeCtl;
}

namespace View::Popups::Cascade {

class CascadeProgressBar;

Core::AppModule::Happenings::Cascade::CascadeViews MakeCascadeViews(
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy,
    std::weak_ptr<Core::AppModule::Happenings::Cascade::CascadeCtl> ctl, CascadePopupHost host);

// The hotel view's bar, set up for the app's cascade; null without a hotel view.
CascadeProgressBar* HotelViewCascadeBar(Core::App& app);

}  // namespace View::Popups::Cascade
