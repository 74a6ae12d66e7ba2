/*
 * Puts together the purchase flow and hands it back as one controller. A test store goes into a
 * pay service, and the service, a receipt check and the runner of crediting orders go into the
 * controller, which then gets two callbacks: one for a pending purchase, one for reporting a
 * purchase's amount. Both callbacks hold the app proxy and not the app, so the app is looked up
 * when they run, and they do nothing while it is absent. The proxy itself must not be null.
 */
#include "shell/purchasing/GamePayController.h"

#include <string>
#include <utility>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Main.h"
#include "foundation/texts/Lang.h"
#include "foundation/texts/LangUtils.h"
#include "foundation/texts/TextId.h"
#include "platform/device/DataFolder.h"
#include "progress/purchasing/PayControllerImpl.h"
#include "progress/purchasing/PurchaseTrackingService.h"
#include "progress/purchasing/ReceiptVerifier.h"
#include "progress/sync/ServerReceiptVerifier.h"
#include "progress/sync/SyncProgressManager.h"
#include "services/purchasing/StorePayService.h"
#include "services/purchasing/TestStore.h"
#include "shell/services/FacebookModule.h"
#include "ui/framework/popups/BasePopup.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/popups/MessagePopups.h"
#include "ui/popups/TestStorePopup.h"

namespace Core::AppLifetime {

namespace {

using namespace Core::AppModule::Purchasing;

// The game server the sync talks to checks the receipts; before the sync has its
// server (or without one) a receipt waits for a later check.
class SyncServerReceiptVerifier final : public ReceiptVerifier {
public:
    // The sync manager and its service are looked up for each receipt, so a server that appears
    // later is used from then on. Without one, done is called before Verify returns, with a
    // verdict that carries only a reason.
    void Verify(Core::Managers::Network::VerifyPurchaseReq request, std::function<void(ReceiptVerdict)> done) override {
        auto manager = Core::Managers::SyncProgressManager::instance();
        if (!manager || !manager->service()) {
            ReceiptVerdict waiting;
            waiting.reason = "no game server to check the receipt";
            done(std::move(waiting));
            return;
        }
        Core::Managers::Network::ServerReceiptVerifier(manager->service()).Verify(std::move(request), std::move(done));
    }
};

// The store formats its prices for the device's language.
std::string StoreCulture() {
    // Portuguese, for example, gives pt-BR. English leaves the switch and shares the last return
    // with each language that has no case, so the result is never empty.
    switch (Core::Nls::LangUtils::GetSystemLanguage()) {
        case Core::Nls::Lang::ru: return "ru-RU";
        case Core::Nls::Lang::de: return "de-DE";
        case Core::Nls::Lang::fr: return "fr-FR";
        case Core::Nls::Lang::es: return "es-ES";
        case Core::Nls::Lang::pt: return "pt-BR";
        case Core::Nls::Lang::it: return "it-IT";
        case Core::Nls::Lang::pl: return "pl-PL";
        case Core::Nls::Lang::en: break;
    }
    return "en-US";
}

}  // namespace

std::shared_ptr<PayControllerImpl> MakeGamePayController(std::shared_ptr<AppProxy> appProxy,
                                                         std::shared_ptr<Core::Managers::ServerCommandRunner> orders) {
    auto store = std::make_shared<TestStore>(TestStore::CatalogueListings(), "USD",
                                             Platform::DataFolder::PathOf(TestStore::ledgerFileName),
                                             View::Popups::TestStorePopup::Chooser());
    // The culture is worked out once, here, when the controller is made.
    auto service = std::make_shared<StorePayService>(std::move(store), StoreCulture());
    auto controller = std::make_shared<PayControllerImpl>(appProxy, std::move(service),
                                                          std::make_shared<SyncServerReceiptVerifier>(), std::move(orders));
    // The string passed in is ignored: the notice has the same text for whatever is pending. It is
    // dropped if the app or its main controller is absent at that moment.
    controller->SetPendingNotice([appProxy](const std::string&) {
        Core::App* app = appProxy->app();
        if (!app || !app->main()) return;
        auto& message = View::Popups::TextMessagePopup::Create();
        message.Init(Core::Nls::TextId::BankPopup_purchasePending.GetText(), View::Popups::TextMessagePopup::Continue, {});
        // Over the shop it was bought in, which waits under it; else in the queue.
        Core::UI::UITaskPtr active = app->main()->taskManager().GetActive();
        auto* shop = active ? Core::UI::TaskAs<Core::UI::Pref::BasePopup>(active) : nullptr;
        // A popup takes the message as a subtask only while it is running and not closing. An
        // active task of another kind makes shop null, and then, as with no active task, the
        // message goes to the queue.
        if (shop && !shop->IsFinishingOrFinished() && shop->state() == Core::UI::UITaskState::running)
            shop->GoInSubtask(message.task());
        else
            app->main()->taskManager().Enqueue(message.task());
    });
    controller->SetTracking(std::make_shared<PurchaseTrackingService>(
        appProxy, [appProxy](float amount, const std::string& currency) {
            Core::App* app = appProxy->app();
            if (app && app->facebookModule) app->facebookModule->LogInAppPurchase(amount, currency);
        }));
    return controller;
}

}  // namespace Core::AppLifetime
