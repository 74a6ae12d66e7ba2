#pragma once
// The store's billing platform as the store pay service drives it: it lists the
// products with their localized prices, opens its purchase window, and reports
// to its listener. A finished purchase stays unconfirmed, and is delivered again
// at every start, until the game confirms it.

#include <optional>
#include <string>
#include <vector>

namespace Core::AppModule::Purchasing {

struct StoreProduct {
    std::string id;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
    bool availableToPurchase = true;
    // The unconfirmed purchase of it, when there is one.
    std::string transactionId;
    std::string receipt;
};

enum class InitializationFailureReason { purchasingUnavailable, noProductsAvailable, appNotKnown };
enum class PurchaseFailureReason {
    purchasingUnavailable,
    existingPurchasePending,
    productUnavailable,
    signatureInvalid,
    userCancelled,
    paymentDeclined,
    duplicateTransaction,
    unknown,
};

std::string ToString(InitializationFailureReason reason);
std::string ToString(PurchaseFailureReason reason);

class StoreListener {
public:
    virtual ~StoreListener() = default;
    virtual void OnInitialized() = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    // A paid purchase; it stays unconfirmed until ConfirmPendingPurchase.
    virtual void ProcessPurchase(const StoreProduct& product) = 0;
    virtual void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) = 0;
    // The window closed with the payment still waiting (a later approval); the
    // purchase comes through ProcessPurchase once it is paid.
    virtual void OnPurchaseDeferred(const StoreProduct& product) = 0;
};

class BillingPlatform {
public:
    virtual ~BillingPlatform() = default;
    // Reports to the listener once it knows the products (or failed).
    virtual void Initialize(StoreListener& listener, const std::vector<std::string>& productIds) = 0;
    virtual std::vector<StoreProduct> Products() const = 0;
    virtual std::optional<StoreProduct> Find(const std::string& productId) const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    // Gives the money of a confirmed purchase back; false where the store takes no
    // refund from the game (its support does it).
    virtual bool Refund(const std::string& transactionId) {
        (void)transactionId;
        return false;
    }
    // The platform's name for the log and the culture its prices are shown in.
    virtual std::string Name() const = 0;
};

}  // namespace Core::AppModule::Purchasing
