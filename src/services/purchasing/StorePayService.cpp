/*
 * Passes the purchase controller's calls to the store and the store's reports back to the
 * controller. Initialize must come first: it sets the controller pointer that the reports use, and
 * the store answers through OnInitialized, which fills the prices and lets BuyProductIdAsync
 * through. A paid purchase goes to ProcessStorePurchase and stays open at the store until
 * ConfirmPurchase gets its transaction id. The controller is held as a plain pointer, so it must
 * outlive the store's reports.
 */
#include "services/purchasing/StorePayService.h"

#include <algorithm>
#include <cctype>

#include "common/InAppProduct.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"

namespace Core::AppModule::Purchasing {
namespace {

const Core::Utils::Log& storePayServiceLog() {
    static const Core::Utils::Log logger("StorePayService");
    return logger;
}

// True for an empty text too, as all_of holds over no characters. The unsigned char keeps isspace
// defined for bytes above 127.
bool Blank(const std::string& text) {
    return std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isspace(c); });
}

}  // namespace

std::string ToString(InitializationFailureReason reason) {
    switch (reason) {
        case InitializationFailureReason::purchasingUnavailable: return "PurchasingUnavailable";
        case InitializationFailureReason::noProductsAvailable: return "NoProductsAvailable";
        case InitializationFailureReason::appNotKnown: return "AppNotKnown";
    }
    return "Unknown";
}

// OnPurchaseFailed passes these words to the controller as the failure reason, so changing one
// changes more than the log.
std::string ToString(PurchaseFailureReason reason) {
    switch (reason) {
        case PurchaseFailureReason::purchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailureReason::existingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailureReason::productUnavailable: return "ProductUnavailable";
        case PurchaseFailureReason::signatureInvalid: return "SignatureInvalid";
        case PurchaseFailureReason::userCancelled: return "UserCancelled";
        case PurchaseFailureReason::paymentDeclined: return "PaymentDeclined";
        case PurchaseFailureReason::duplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailureReason::unknown: return "Unknown";
    }
    return "Unknown";
}

void StubPayService::BuyProductIdAsync(const ProductContext&) {
    throw Core::Utils::NotImplementedError("StubPayService cannot buy");
}

StorePayService::StorePayService(std::shared_ptr<BillingPlatform> store, std::string culture)
    : store(std::move(store)), currentCulture(std::move(culture)) {}

void StorePayService::Initialize(PayControllerForService& controller,
                                 const std::vector<const Model::GameData::InAppProduct*>& products) {
    // Set before the store is called, which may report to this listener from inside its
    // Initialize.
    pc = &controller;
    iaps.clear();
    for (const auto* product : products) iaps.emplace_back(product->productId);
    // "de" has no region, so 4.5 is shown as "4.50"; with "de-DE" it is "4,50".
    if (PriceUtils::IsNeutralCulture(currentCulture)) {
        currentCulture = "en-US";
        storePayServiceLog().info("Current culture is neutral. Switched to en-US");
    }
    try {
        store->Initialize(*this, iaps);
    } catch (const Core::Utils::InvalidOperationError& e) {
        // Only this error type is caught, another one reaches the caller; ready is left as it was.
        storePayServiceLog().error(std::string("Cannot initialize: ") + e.what());
    }
}

std::optional<Price> StorePayService::GetPrice(const std::string& productId) const {
    auto found = prices.find(productId);
    if (found == prices.end()) return std::nullopt;
    return found->second;
}

std::optional<Price> StorePayService::PreparePrice(const StoreProduct& product) const {
    // A zero price counts as no price: the product gets no entry, and GetPrice returns none for
    // it.
    if (product.localizedPrice == 0) {
        storePayServiceLog().warn("No localizedPrice for " + product.id);
        return std::nullopt;
    }
    // 4.5 EUR in "de-DE" gives the value "4,50" and the title "€ 4,50".
    const std::string value = PriceUtils::FormatPriceValue(product.localizedPrice, product.isoCurrencyCode, currentCulture);
    return Price(product.isoCurrencyCode, value);
}

void StorePayService::OnInitialized() {
    storePayServiceLog().info("OnInitialized");
    std::map<std::string, Price> loaded;
    for (const std::string& id : iaps) {
        auto product = store->Find(id);
        if (!product) {
            storePayServiceLog().warn("No product in store: " + id);
            continue;
        }
        if (auto price = PreparePrice(*product)) loaded.emplace(id, *price);
    }
    // Prices and ready are in place before the controller is told, since it may ask for a price or
    // buy from inside its OnInitialized. The map is replaced whole, so no older price survives.
    prices = std::move(loaded);
    ready = true;
    pc->OnInitialized();
    // Purchases paid but not confirmed (the game stopped before it credited them,
    // or their payment came through later) are delivered again; each is confirmed
    // once it is credited.
    for (const StoreProduct& product : store->Products()) {
        // A blank transaction id means nothing is waiting. Products() returns by value, so the
        // loop walks its own list even if the controller confirms a purchase meanwhile.
        if (Blank(product.transactionId)) continue;
        storePayServiceLog().info("Delivering the unconfirmed purchase of " + product.id);
        pc->ProcessStorePurchase(StorePurchase{product.id, product.isoCurrencyCode, product.localizedPrice,
                                               product.transactionId, product.receipt},
                                 lastUiContext);
    }
}

void StorePayService::OnInitializeFailed(InitializationFailureReason reason) {
    storePayServiceLog().info("OnInitializeFailed reason:" + ToString(reason));
}

void StorePayService::BuyProductIdAsync(const ProductContext& context) {
    if (!ready) {
        storePayServiceLog().error("BuyProductID FAIL. Not initialized.");
    } else if (auto product = store->Find(context.productId); product && product->availableToPurchase) {
        storePayServiceLog().info("Purchasing product asynchronously: '" + context.productId + "'");
        // Stored before the store is asked, as it may report back from inside InitiatePurchase,
        // and its reports carry no screen.
        lastUiContext = context.uiContext;
        store->InitiatePurchase(context.productId);
        return;
    } else {
        storePayServiceLog().error("BuyProductID: FAIL. Not purchasing product, either is not found or is not available for purchase. Id: " +
                    context.productId);
    }
    // Reached only when the purchase was refused: no window opened, yet whoever waits for its
    // closing is released. Before Initialize there is no controller to tell.
    if (pc) pc->OnPayWindowClosed();
}

// Hands the purchase on without confirming it, so a stop before it is credited leaves it to be
// delivered again. The context passed is that of the latest purchase started.
void StorePayService::ProcessPurchase(const StoreProduct& product) {
    pc->OnPayWindowClosed();
    pc->ProcessStorePurchase(
        StorePurchase{product.id, product.isoCurrencyCode, product.localizedPrice, product.transactionId, product.receipt},
        lastUiContext);
}

void StorePayService::ConfirmPurchase(const std::string& transactionId) {
    if (!Blank(transactionId)) store->ConfirmPendingPurchase(transactionId);
}

bool StorePayService::RefundPurchase(const std::string& transactionId) {
    return !Blank(transactionId) && store->Refund(transactionId);
}

void StorePayService::OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) {
    pc->OnPayWindowClosed();
    pc->OnPayFailure(product.id, ToString(reason));
    const std::string line = "OnPurchaseFailed: FAIL. Product: '" + product.id + "', PurchaseFailureReason: " + ToString(reason);
    if (reason == PurchaseFailureReason::userCancelled || reason == PurchaseFailureReason::unknown) {
        storePayServiceLog().info(line);
    } else {
        storePayServiceLog().error(line);
    }
}

// No failure is reported, because the payment may still come; it then arrives through
// ProcessPurchase.
void StorePayService::OnPurchaseDeferred(const StoreProduct& product) {
    pc->OnPayWindowClosed();
    storePayServiceLog().info("Purchase pending at the store: " + product.id);
}

void StorePayService::RestorePurchases() {
    if (!ready) {
        storePayServiceLog().error("RestorePurchases FAIL. Not initialized.");
        return;
    }
    storePayServiceLog().info("RestorePurchases FAIL. Not supported on this platform. Current = " + store->Name());
}

}  // namespace Core::AppModule::Purchasing
