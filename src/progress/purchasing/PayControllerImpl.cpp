/*
 * Takes a paid purchase from the store's callback to the player's credit. ProcessStorePurchase
 * reshapes the store's record and ProcessPurchase hands its receipt to the verifier; the verdict
 * then runs the server's orders, confirms a refused purchase or starts a wait for another check.
 * The set of waiting receipts ties the checks together: a verdict that settles a purchase takes
 * its key out, and a recheck that wakes without its key stops. Confirmation comes after the save,
 * because a purchase the store still holds unconfirmed can be delivered again. Each sweep of the
 * delayed list first ends the hopeless entries, then tries to credit the rest.
 */
#include "progress/purchasing/PayControllerImpl.h"

#include <vector>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Constants.h"
#include "data/player/Player.h"
#include "data/player/PlayerFile.h"
#include "common/InAppProduct.h"
#include "data/tables/Products/InAppProducts.h"
#include "events/EventsHappenings.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/files/FileUtils.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "foundation/core/platform/Platform.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEvents.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/InAppPurchaseCommand.h"
#include "progress/purchasing/DelayedPurchaseOutlook.h"
#include "progress/purchasing/EndDelayedPurchaseCommand.h"
#include "progress/purchasing/PurchaseTrackingService.h"
#include "progress/purchasing/ReceiptVerifier.h"
#include "progress/sync/ServerCommandRunner.h"
#include "platform/async/Waits.h"

namespace Core::AppModule::Purchasing {
namespace {

const Core::Utils::Log& payControllerImplLog() {
    static const Core::Utils::Log logger("PayControllerImpl");
    return logger;
}

using ActiveEvents = Model::GameEvents::GameEvents<Model::GameEvents::Events::HappeningActiveEvent>;

}  // namespace

PayControllerImpl::PayControllerImpl(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy,
                                     std::shared_ptr<PayService> payService, std::shared_ptr<ReceiptVerifier> verifier,
                                     std::shared_ptr<Core::Managers::ServerCommandRunner> orders)
    : appProxy(std::move(appProxy)), payService(std::move(payService)), verifier(std::move(verifier)),
      orders(std::move(orders)) {
    // A purchase waiting for its live event is credited as soon as the event runs.
    activeHandler = ActiveEvents::Add([this, alive = std::weak_ptr<bool>(alive)](
                                          const Model::GameEvents::Events::HappeningActiveEvent&) {
        if (alive.expired()) return;
        // `this->` is needed: the constructor's parameter of the same name hides the member, and
        // that parameter has already been moved from.
        Core::App* app = this->appProxy ? this->appProxy->app() : nullptr;
        if (app && app->player() && !app->player()->inAppProducts.delayed.empty()) CreditDelayedPurchases();
    });
}

PayControllerImpl::~PayControllerImpl() { ActiveEvents::Remove(activeHandler); }

void PayControllerImpl::TryInitialize() {
    // Repeated calls do nothing once a start was made. OnInitNetworkFailed clears the flag, so a
    // call after a network failure starts the store again.
    if (initStarted) return;
    initStarted = true;
    if (!payService) {
        payControllerImplLog().info("payService is null");
        return;
    }
    payControllerImplLog().info("Initializing with " + payService->TypeName());
    const auto& catalogue = Model::GameData::InAppProducts::products();
    // The service gets a vector of its own, but its elements point at the catalogue's products,
    // which are not copied.
    payService->Initialize(*this, std::vector<const Model::GameData::InAppProduct*>(catalogue.begin(), catalogue.end()));
}

bool PayControllerImpl::IsInitialized() const { return payService && payService->IsInitialized(); }

std::optional<Price> PayControllerImpl::GetPrice(const std::string& productId) const {
    if (!payService) return std::nullopt;
    return payService->GetPrice(productId);
}

bool PayControllerImpl::IsSupportPayWindowCloseCallback() const {
    return payService && payService->IsSupportPayWindowCloseCallback();
}

void PayControllerImpl::BuyProductIdAsync(const std::string& productId, const std::string& uiContext) {
    // A request made before the store is ready is dropped without a callback. The test also covers
    // a null payService, which is why the calls below use it unchecked.
    if (!IsInitialized()) return;
    // Remembers whether the window was full-screen before the purchase, so that a player who was
    // in windowed mode is not switched to full screen afterwards.
    needRestoreFullScreen = screen.isFullScreen && screen.isFullScreen();
    if (needRestoreFullScreen && screen.setFullScreen) screen.setFullScreen(false);
    using Builds = Core::Managers::Platform;
    // The popup is hidden by OnPayWindowClosed, so it is shown only where the store reports that
    // its window closed; elsewhere nothing would take it down.
    if (payService->IsSupportPayWindowCloseCallback() && (Builds::isAmazon || Builds::isWebgl || Builds::isIos) &&
        screen.showLoading) {
        screen.showLoading();
        loadingShown = true;
    }
    payService->BuyProductIdAsync(ProductContext{productId, uiContext});
}

void PayControllerImpl::MaybeRestoreFullscreen() {
    if (!needRestoreFullScreen) return;
    // Cleared before the hook runs, so a second call for the same purchase leaves the screen
    // alone.
    needRestoreFullScreen = false;
    if (screen.setFullScreen) screen.setFullScreen(true);
}

void PayControllerImpl::OnPayWindowClosed() {
    MaybeRestoreFullscreen();
    if (loadingShown) {
        loadingShown = false;
        if (screen.hideLoading) screen.hideLoading();
    }
    // Fired last: listeners find the full-screen mode given back and the loading popup gone.
    payWindowClosed.Invoke();
}

void PayControllerImpl::OnInitialized() {
    payControllerImplLog().info("Initialized");
    Model::GameEvents::GameEvents<Model::GameEvents::Events::PricesLoadedEvent>::Fire(
        Model::GameEvents::Events::PricesLoadedEvent());
    CreditDelayedPurchases();
}

void PayControllerImpl::OnInitNetworkFailed(const std::string& error) {
    payControllerImplLog().info("OnInitNetworkFailed: " + error);
    // Lets a later TryInitialize run; nothing here tries again by itself.
    initStarted = false;
}

void PayControllerImpl::OnPayFailure(const std::string& productId, const std::string& failureReason) {
    payControllerImplLog().info("OnPayFailure productId: " + productId + ", reason: " + failureReason);
}

void PayControllerImpl::ProcessStorePurchase(const StorePurchase& purchase, const std::string& uiContext) {
    SimpleProduct sp;
    sp.inAppProductId = purchase.productId;
    sp.uiContext = uiContext;
    sp.isoCurrencyCode = purchase.isoCurrencyCode;
    sp.localizedPrice = purchase.localizedPrice;
    sp.productReceipt = purchase.receipt;
    // The transaction id becomes receiptId, the value ConfirmPurchase is later called with and the
    // first choice of ReceiptKey.
    sp.receiptId = purchase.transactionId;
    ProcessPurchase(sp);
}

void PayControllerImpl::ProcessPurchase(const SimpleProduct& product) {
    const std::string& id = product.inAppProductId;
    if (!product.productReceipt || product.productReceipt->empty()) {
        payControllerImplLog().error("ProcessPurchase fail, productId: " + id + " (no receipt)");
        return;
    }
    if (!verifier || !orders) {
        payControllerImplLog().error("ProcessPurchase fail, productId: " + id + " (no receipt check; kept for the next start)");
        return;
    }
    Core::Managers::Network::VerifyPurchaseReq request;
    request.receipt = product.productReceipt;
    request.uiContext = product.uiContext;
    request.currency = product.isoCurrencyCode;
    request.price = product.localizedPrice;
    // The product is captured by value because the answer may come long after the caller's object
    // is gone. It may also come at once, inside this very call, so nothing after Verify may count
    // on the purchase still being unsettled.
    verifier->Verify(std::move(request), [this, product, alive = std::weak_ptr<bool>(alive)](ReceiptVerdict verdict) {
        if (alive.expired()) return;  // the store delivers it again at the next start
        const std::string& productId = product.inAppProductId;
        switch (verdict.kind) {
            case ReceiptVerdict::Kind::verified:
                // The key goes before the orders run. If an order then throws, no recheck goes on
                // in this run, and the purchase relies on the store delivering it again.
                waitingReceipts.erase(ReceiptKey(product));
                RunVerifiedOrders(product, verdict.orders);
                return;
            case ReceiptVerdict::Kind::refused:
                waitingReceipts.erase(ReceiptKey(product));
                payControllerImplLog().error("ProcessPurchase fail, productId: " + productId + " (receipt refused: " + verdict.reason + ")");
                // It never will be credited: the store need not offer it again.
                if (payService && product.receiptId) payService->ConfirmPurchase(*product.receiptId);
                return;
            case ReceiptVerdict::Kind::unavailable:
                // A paid purchase is never dropped: checked again until an answer comes
                // (and the store delivers it again at the next start).
                if (waitingReceipts.insert(ReceiptKey(product)).second) {
                    payControllerImplLog().info("ProcessPurchase postponed, productId: " + productId + " (receipt not checked: " +
                               verdict.reason + "); checked again every 30 s and at the next start");
                    // Runs only when the key is new to the set, so repeated unavailable answers
                    // for one receipt do not tell the player again.
                    if (pendingNotice) pendingNotice(productId);
                }
                // Started after every unavailable answer, whether the key is new or not, which
                // keeps the chain going. With instant answers of unavailable at 0 s, unavailable
                // at 30 s and verified at 60 s, there are three checks, two waits and one notice.
                RecheckLater(product).Forget(Platform::CancelReport::ignore);
                return;
        }
    });
}

// Names a purchase by its transaction id, else by its receipt text, else by its product id.
// ProcessPurchase turns away a product without receipt text, so from there the last choice is not
// reached. The key must come out the same at each check, or the erase would miss the entry that
// the insert made.
std::string PayControllerImpl::ReceiptKey(const SimpleProduct& product) {
    return product.receiptId.value_or(product.productReceipt.value_or(product.inAppProductId));
}

// The product is taken by value so that the coroutine keeps its own copy across the wait; a
// reference could outlive what it refers to.
Platform::Task<void> PayControllerImpl::RecheckLater(SimpleProduct product) {
    // Copied to a local before the wait: afterwards the controller may be destroyed, and then its
    // member `alive` could not be read.
    const std::weak_ptr<bool> living = alive;
    co_await Platform::Delay(recheckSeconds);
    // The order of the two tests matters, since waitingReceipts belongs to the controller and may
    // be read only once `living` shows that it still exists.
    if (living.expired() || !waitingReceipts.contains(ReceiptKey(product))) co_return;
    ProcessPurchase(product);
}

void PayControllerImpl::RunVerifiedOrders(const SimpleProduct& product, const std::vector<std::string>& verifiedOrders) {
    // The crediting command tells the outside services of the purchase, with its order id.
    try {
        // The orders run in the sequence the server gave. A throw skips those that follow as well
        // as the confirmation.
        for (const std::string& order : verifiedOrders) orders->ParseAndExecute(order);
    } catch (const std::exception& e) {
        // Not confirmed: the store delivers it again and the server answers the
        // same order; an order that did run is not run twice.
        payControllerImplLog().error("ProcessPurchase fail, productId: " + product.inAppProductId, e);
        return;
    }
    payControllerImplLog().info("ProcessPurchase succeed");
    // The store forgets a confirmed purchase: the credit is on the disk first. A
    // purchase whose save failed stays unconfirmed and is delivered again.
    if (!Model::Players::PlayerFile::WaitOnDisk(Model::Players::PlayerFile::LastQueued(Core::Constants::playerPath()))) {
        payControllerImplLog().error("ProcessPurchase: the player file was not written; " + product.inAppProductId +
                    " stays unconfirmed at the store");
        Core::Utils::FileUtils::ReportQueuedWriteFailures();
        return;
    }
    // A purchase without a transaction id cannot be named to the store, so it is not confirmed;
    // the sweep below still runs.
    if (payService && product.receiptId) payService->ConfirmPurchase(*product.receiptId);
    CreditDelayedPurchases();
}

void PayControllerImpl::CreditDelayedPurchases() {
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    // With no application, commands or loaded player the sweep ends quietly; the entries stay
    // listed for a later one.
    if (!app || !app->commands || !app->playerProxy) return;
    const auto& player = app->playerProxy->player;
    if (!player) return;
    // Copies are gathered first because ending a purchase erases it from the list this loop walks;
    // erasing during the walk would break its iterators.
    std::vector<Model::Players::InAppDelayedDto> never;
    for (const auto& delayed : player->inAppProducts.delayed)
        if (!CanEverBeCredited(*app, delayed, Core::Utils::ServerTime::GetTimeUnixSeconds())) never.push_back(delayed);
    for (const auto& delayed : never) EndNeverCreditable(delayed);
    // Read after the hopeless entries were ended. With 7, 8 and 9 delayed and only 8 hopeless, 8
    // is ended and the ids are 7 and 9; if ending 8 fails and leaves it listed, it is tried here
    // too. Ids are used instead of iterators, since a command may change the list.
    std::vector<int32_t> ids;
    for (const auto& delayed : player->inAppProducts.delayed) ids.push_back(delayed.purchaseId);
    for (int32_t id : ids) {
        // Caught for each id, so that one purchase that throws does not keep the later ones from
        // their turn.
        try {
            Core::Commands::Main::CreditDelayedInAppPurchaseCommand credit(id);
            if (app->commands->CheckAndExecute(credit)) payControllerImplLog().info("Credited the delayed purchase " + std::to_string(id));
        } catch (const std::exception& e) {
            payControllerImplLog().error("Cannot credit the delayed purchase " + std::to_string(id), e);
        }
    }
}

void PayControllerImpl::EndNeverCreditable(const Model::Players::InAppDelayedDto& delayed) {
    // Relies on CreditDelayedPurchases having checked the proxy, the application and its commands;
    // any other caller has to do the same first.
    Core::App* app = appProxy->app();
    const std::string what = "The delayed purchase " + std::to_string(delayed.purchaseId) + " of " +
                             delayed.productId.value_or("no product") + " (order " + delayed.orderId.value_or("") + ")";
    // Refunded before it leaves the list: a refund asked twice is given once.
    const bool refunded = payService && delayed.receiptId && payService->RefundPurchase(*delayed.receiptId);
    // `refunded` is false when there is no store, when the purchase has no receipt id, or when the
    // store answers no. The purchase is ended in each of these cases, and the flag goes into the
    // command.
    try {
        Core::Commands::Main::EndDelayedInAppPurchaseCommand end(delayed.purchaseId, refunded);
        app->commands->ExecuteOrFail(end);
    } catch (const std::exception& e) {
        payControllerImplLog().error(what + " can never be credited and could not be ended", e);
        return;
    }
    payControllerImplLog().error(what + " can never be credited: " +
                (refunded ? "the store refunded it" : "the store takes no refund from the game; its support refunds it"));
}

}  // namespace Core::AppModule::Purchasing
