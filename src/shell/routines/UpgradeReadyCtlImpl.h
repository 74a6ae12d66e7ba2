#pragma once
// Delivered upgrades on the hotel view: each delivery whose time has come is
// activated, newly delivered ones are shown in one upgrade-ready popup (not those the
// player watched in the upgrades popup), the hotel records that it shows their new
// tier, and the hotel scene plays their arrival while the HUD steps aside. The hotel
// view's input and HUD are given back however the arrival ends.

#include <memory>
#include <set>

#include "shell/routines/RoutineControllers.h"

namespace Core {
class App;
}
namespace Core::AppLifetime {
class AppProxy;
}

namespace Core::AppModule::Routines {

class RoutineScreens;

class UpgradeReadyCtlImpl final : public Modules::UpgradeReadyCtl {
public:
    UpgradeReadyCtlImpl(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, std::shared_ptr<RoutineScreens> screens)
        : appProxy(std::move(appProxy)), screens(std::move(screens)) {}

    Platform::Task<void> TryApplyUpgradesVisualTier(bool useTaskManager) override;
    void UpdatePlayerUpgrades() override;
    void SkipAutoDeliveryReadyPopup(Model::Director::Upgrades::UpgradeId upgradeId) override {
        noAutoPopupUpgrades.insert(upgradeId);
    }

    const std::set<Model::Director::Upgrades::UpgradeId>& skippedReadyPopups() const { return noAutoPopupUpgrades; }

private:
    Platform::Task<void> TryApplyHotelUpgradeVisualTier(bool useTaskManager);
    Core::App& app() const;

    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    std::shared_ptr<RoutineScreens> screens;
    std::set<Model::Director::Upgrades::UpgradeId> noAutoPopupUpgrades;
};

}  // namespace Core::AppModule::Routines
