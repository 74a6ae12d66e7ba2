#pragma once
// The pay service over a store's billing platform: reads the catalogue's prices
// when the store is ready, opens the store's purchase window, and hands every
// paid purchase to the controller. A purchase is confirmed to the store only when
// the controller says it is credited and saved (ConfirmPurchase); the store
// delivers the unconfirmed ones again when it is ready at the next start.

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "services/purchasing/BillingPlatform.h"
#include "services/purchasing/PayService.h"

namespace Core::AppModule::Purchasing {

class StorePayService final : public PayService, private StoreListener {
public:
    // `culture` is the current culture ("en-US", "de-DE"); a neutral one becomes "en-US".
    StorePayService(std::shared_ptr<BillingPlatform> store, std::string culture);

    void Initialize(PayControllerForService& pc, const std::vector<const Model::GameData::InAppProduct*>& iaps) override;
    bool IsInitialized() const override { return ready; }
    std::optional<Price> GetPrice(const std::string& productId) const override;
    void BuyProductIdAsync(const ProductContext& context) override;
    bool IsSupportPayWindowCloseCallback() const override { return true; }
    void ConfirmPurchase(const std::string& transactionId) override;
    bool RefundPurchase(const std::string& transactionId) override;
    std::string TypeName() const override { return "StorePayService"; }

    const std::string& culture() const { return currentCulture; }
    // Restoring is a feature of one maker's stores only; it logs why not elsewhere.
    void RestorePurchases();

private:
    void OnInitialized() override;
    void OnInitializeFailed(InitializationFailureReason reason) override;
    void ProcessPurchase(const StoreProduct& product) override;
    void OnPurchaseFailed(const StoreProduct& product, PurchaseFailureReason reason) override;
    void OnPurchaseDeferred(const StoreProduct& product) override;
    std::optional<Price> PreparePrice(const StoreProduct& product) const;

    std::shared_ptr<BillingPlatform> store;
    std::string currentCulture;
    PayControllerForService* pc = nullptr;
    std::vector<std::string> iaps;
    std::map<std::string, Price> prices;
    bool ready = false;
    std::string lastUiContext;
};

}  // namespace Core::AppModule::Purchasing
