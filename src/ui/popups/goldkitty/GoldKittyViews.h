#pragma once
// The gold kitty controller's views as the game shows them: the hotel view's kitty
// button (set up the first time the controller asks for it) and the kitty popup,
// queued on the main controller's task queue. The program hands this to the
// controller (GoldKittyCtlImpl::SetViews).

#include <memory>

#include "events/goldkitty/GoldKittyCtlImpl.h"

namespace Core::AppLifetime {
class AppProxy;
}

namespace View::Popups::GoldKitty {

class GoldKittyIconBtn;

class GameGoldKittyViews final : public Core::AppModule::Happenings::GoldKitty::GoldKittyViews {
public:
    GameGoldKittyViews(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy,
                       std::shared_ptr<Core::AppModule::Happenings::GoldKitty::GoldKittyCtl> ctl);

    bool hotelViewExists() const override;
    Platform::Task<void> PlayIconAction() override;
    Platform::Task<void> ShowPopup(bool automatic) override;

    // The hotel view's kitty button, initialised; none without a hotel view.
    GoldKittyIconBtn* IconBtn() const;

private:
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    std::weak_ptr<Core::AppModule::Happenings::GoldKitty::GoldKittyCtl> ctl;
};

}  // namespace View::Popups::GoldKitty
