#pragma once
// The purchase flow's controller (App.payController): starts the store, hands
// out prices, opens the store's purchase window, and takes each paid purchase
// along its road:
//
//   1. the store reports a paid purchase with its signed receipt;
//   2. the receipt goes to the game server, which verifies it, records its order
//      id and answers with the inAppPurchase order that credits it;
//   3. the server's orders run as commands (each credits, marks its order and
//      saves the player; a purchase's order id is credited once);
//   4. only then is the purchase confirmed to the store.
//
// A purchase whose receipt could not be checked stays unconfirmed, so the store
// delivers it again at the next start; meanwhile its check is tried again every
// 30 s, and the pending notice tells the player once that it waits; a refused
// receipt credits nothing and is
// confirmed so that it is not offered again. Purchases held in the delayed list
// are credited (CreditDelayedInAppPurchaseCommand) whenever the store becomes
// ready, after every verified purchase and when a live event runs (a golden ticket
// bought between two passes goes to the next one); one that can never be credited
// (DelayedPurchaseOutlook: its product is gone from the catalogue, is of no kind the
// game credits, or its live event is not coming) is refunded through the store where the store takes refunds, and
// leaves the list either way (EndDelayedInAppPurchaseCommand), with an error line.
// A purchase credited now is reported as confirmed by the tracking service.

#include <cstdint>
#include <functional>
#include <memory>
#include <set>
#include <string>

#include "common/InAppProductsDto.h"
#include "platform/async/Task.h"
#include "platform/reactive/Signal.h"
#include "services/purchasing/PayController.h"
#include "services/purchasing/PayService.h"

namespace Core::AppLifetime {
class AppProxy;
}
namespace Core::Managers {
class ServerCommandRunner;
}

namespace Core::AppModule::Purchasing {

class PurchaseTrackingService;
class ReceiptVerifier;

class PayControllerImpl final : public PayController, public PayControllerForService {
public:
    // `payService` may be null (no store on this build).
    PayControllerImpl(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, std::shared_ptr<PayService> payService,
                      std::shared_ptr<ReceiptVerifier> verifier, std::shared_ptr<Core::Managers::ServerCommandRunner> orders);
    ~PayControllerImpl() override;
    PayControllerImpl(const PayControllerImpl&) = delete;
    PayControllerImpl& operator=(const PayControllerImpl&) = delete;

    // How the window's full-screen mode is read and set, and the loading popup
    // shown while the store's window is open (on the builds that use one).
    struct ScreenHooks {
        std::function<bool()> isFullScreen;
        std::function<void(bool)> setFullScreen;
        std::function<void()> showLoading;
        std::function<void()> hideLoading;
    };
    void SetScreenHooks(ScreenHooks hooks) { screen = std::move(hooks); }
    void SetTracking(std::shared_ptr<PurchaseTrackingService> service) { tracking = std::move(service); }

    const ::Platform::Signal<>& onPayWindowClosed() const override { return payWindowClosed; }
    void TryInitialize() override;
    bool IsInitialized() const override;
    std::optional<Price> GetPrice(const std::string& productId) const override;
    void BuyProductIdAsync(const std::string& productId, const std::string& uiContext) override;
    bool IsSupportPayWindowCloseCallback() const override;
    void MaybeRestoreFullscreen() override;

    void ProcessStorePurchase(const StorePurchase& purchase, const std::string& uiContext) override;
    void OnInitialized() override;
    void OnInitNetworkFailed(const std::string& error) override;
    void ProcessPurchase(const SimpleProduct& product) override;
    void OnPayFailure(const std::string& productId, const std::string& failureReason) override;
    void OnPayWindowClosed() override;

    // Credits every delayed purchase that can be credited now, and ends those that
    // never can.
    void CreditDelayedPurchases();

    static constexpr float recheckSeconds = 30;
    // Told once of each paid purchase whose receipt could not be checked (its product
    // id): it is credited when a later check answers.
    void SetPendingNotice(std::function<void(const std::string&)> notice) { pendingNotice = std::move(notice); }

private:
    ::Platform::Task<void> RecheckLater(SimpleProduct product);
    static std::string ReceiptKey(const SimpleProduct& product);

    void RunVerifiedOrders(const SimpleProduct& product, const std::vector<std::string>& orders);
    void EndNeverCreditable(const Model::Players::InAppDelayedDto& delayed);

    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    std::shared_ptr<PayService> payService;
    std::shared_ptr<ReceiptVerifier> verifier;
    std::shared_ptr<Core::Managers::ServerCommandRunner> orders;
    std::shared_ptr<PurchaseTrackingService> tracking;
    ScreenHooks screen;
    bool initStarted = false;
    bool loadingShown = false;
    bool needRestoreFullScreen = false;
    ::Platform::Signal<> payWindowClosed;
    std::function<void(const std::string&)> pendingNotice;
    // The receipts of this run that wait for a check.
    std::set<std::string> waitingReceipts;
    std::uint64_t activeHandler = 0;
    // An answer of the receipt check that comes after the controller is gone is dropped.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Core::AppModule::Purchasing
