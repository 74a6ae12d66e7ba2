#pragma once
// The admin panel's "Integrations" tab: the outside services' state, here the advert
// service with its adverts shown by hand and the player's ad-watch counters, whose
// refill waits can be skipped, the social login, the store's purchases, a local test
// notification, push with its permission prompt, attribution, the support desk, the
// error reporter's testers, the store's in-app update (its check, flexible download
// and install, immediate update), and the crash reporter's crash tests.

#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "admin/AdmPopup.h"
#include "admin/AdmTab.h"
#include "platform/reactive/Signal.h"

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
    void GuiFacebook();
    void GuiFakeAds();
    void GuiPurchases();
    void RefreshProductInfos();
    void GuiPush();
    void GuiAttribution();
    void GuiErrorReporting();
    void GuiAppUpdate();
    void GuiCrashReporting();
    // Shows the title and the event's text in a message popup when the event fires next.
    static void ReportOnce(::Platform::Signal<std::string>& event, std::string title);
    void GuiAdsCounter(const std::string& name, Model::Players::SubStates::AdsWatchCounter& counter);
    // The advert's result in a message popup.
    static void ShowResult(const std::string& what, bool result);

    Core::App& app;
    std::function<void()> hideAdm;
    AdmPopup::HideMainScreenWhile hideMainScreenWhile;
    bool showWatchAds = false;
    bool showFacebook = false;
    bool showNotifications = false;
    bool showHelpshift = false;
    bool showIAP = false;
    bool showOneSignal = false;
    bool showAppsFlyer = false;
    bool showSentry = false;
    bool showAppUpdate = false;
    // The purchases section's products: id and line.
    std::vector<std::pair<std::string, std::string>> iapProductInfos;
    // The seconds field of the counters, shared by all three.
    std::string secondsToSkip = "0";
};

}  // namespace View::Adm
