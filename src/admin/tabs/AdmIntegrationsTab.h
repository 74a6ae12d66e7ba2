#pragma once
// The admin panel's "Integrations" tab: the outside services' state, here the advert
// service with its adverts shown by hand and the player's ad-watch counters, whose
// refill waits can be skipped, a local test notification, the support desk, and the
// store's in-app update (its check, flexible download and install, immediate update).

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "admin/AdmPopup.h"
#include "admin/AdmTab.h"
#include "platform/reactive/Subscription.h"

namespace Core {
class App;
}
namespace Core::Managers {
class AndroidUpdateManager;
}
namespace Model::Players::SubStates {
class AdsWatchCounter;
}

namespace View::Adm {

class AdmIntegrationsTab final : public AdmTab {
public:
    AdmIntegrationsTab(Core::App& app, std::function<void()> hideAdm, AdmPopup::HideMainScreenWhile hideMainScreenWhile)
        : app(app), hideAdm(std::move(hideAdm)), hideMainScreenWhile(std::move(hideMainScreenWhile)) {}

    std::string GetName() const override { return "Integrations"; }
    void OnGuiTab() override;

private:
    void GuiAdvertisement();
    void GuiNotifications();
    void GuiHelpshift();
    void GuiAppUpdate();
    void GuiAdsCounter(const std::string& name, Model::Players::SubStates::AdsWatchCounter& counter);
    // The advert's result in a message popup.
    static void ShowResult(const std::string& what, bool result);

    Core::App& app;
    std::function<void()> hideAdm;
    AdmPopup::HideMainScreenWhile hideMainScreenWhile;
    bool showWatchAds = false;
    bool showNotifications = false;
    bool showHelpshift = false;
    bool showAppUpdate = false;
    // The update manager's last outcome, as its signals told it.
    std::shared_ptr<Core::Managers::AndroidUpdateManager> appUpdate;
    std::vector<Platform::Subscription> appUpdateHeard;
    std::string appUpdateResult;
    // The seconds field of the counters, shared by all three.
    std::string secondsToSkip = "0";
};

}  // namespace View::Adm
