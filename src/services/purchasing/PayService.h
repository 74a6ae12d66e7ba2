#pragma once
// What the game's purchase controller and a store back end say to each other:
// the controller sees a PayService, the service calls back on the controller as
// PayControllerForService.

#include <optional>
#include <string>
#include <vector>

#include "services/purchasing/Price.h"
#include "services/purchasing/SimpleProduct.h"

namespace Model::GameData {
struct InAppProduct;
}

namespace Core::AppModule::Purchasing {

struct ProductContext {
    std::string productId;  // the store id, "qv.coins_for_1"
    std::string uiContext;  // the screen that started the purchase
};

struct PayFailureData {
    std::string productId;
    std::string failureReason;
};

// One purchase the store has finished: the product, its price, the store's
// transaction id and its signed receipt.
struct StorePurchase {
    std::string productId;
    std::string isoCurrencyCode;
    double localizedPrice = 0;
    std::string transactionId;
    std::string receipt;
};

class PayControllerForService {
public:
    virtual ~PayControllerForService() = default;
    virtual void ProcessStorePurchase(const StorePurchase& purchase, const std::string& uiContext) = 0;
    virtual void OnInitialized() = 0;
    virtual void OnInitNetworkFailed(const std::string& error) = 0;
    virtual void ProcessPurchase(const SimpleProduct& product) = 0;
    virtual void OnPayFailure(const std::string& productId, const std::string& failureReason) = 0;
    virtual void OnPayWindowClosed() = 0;
};

class PayService {
public:
    virtual ~PayService() = default;
    virtual void Initialize(PayControllerForService& pc, const std::vector<const Model::GameData::InAppProduct*>& iaps) = 0;
    virtual bool IsInitialized() const = 0;
    virtual std::optional<Price> GetPrice(const std::string& productId) const = 0;
    virtual void BuyProductIdAsync(const ProductContext& context) = 0;
    virtual bool IsSupportPayWindowCloseCallback() const = 0;
    // Tells the store that the purchase of this transaction is credited and saved;
    // until then the store delivers it again at every start.
    virtual void ConfirmPurchase(const std::string& transactionId) { (void)transactionId; }
    // Asks the store to give back the money of a purchase that can never be credited;
    // false when the store cannot be asked.
    virtual bool RefundPurchase(const std::string& transactionId) {
        (void)transactionId;
        return false;
    }
    // A name for the log.
    virtual std::string TypeName() const = 0;
};

// No store on this build: never ready, no prices, buying is not implemented.
class StubPayService final : public PayService {
public:
    void Initialize(PayControllerForService&, const std::vector<const Model::GameData::InAppProduct*>&) override {}
    bool IsInitialized() const override { return false; }
    std::optional<Price> GetPrice(const std::string&) const override { return std::nullopt; }
    void BuyProductIdAsync(const ProductContext& context) override;
    bool IsSupportPayWindowCloseCallback() const override { return false; }
    std::string TypeName() const override { return "StubPayService"; }
};

}  // namespace Core::AppModule::Purchasing
