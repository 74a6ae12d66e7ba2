#pragma once
// One store purchase as the purchase flow hands it on: the product, where it was
// bought, its price and the store's ids. A purchase credited by the game server
// carries no store receipt.

#include <map>
#include <optional>
#include <string>

namespace Core::AppModule::Purchasing {

class SimpleProduct {
public:
    std::string inAppProductId;
    std::optional<std::string> uiContext;
    std::optional<std::string> isoCurrencyCode;
    std::optional<double> localizedPrice;
    std::optional<std::string> priceRaw;
    std::optional<std::string> productReceipt;
    std::optional<std::string> orderId;
    std::optional<std::string> receiptId;
    // The web platform's payment result.
    std::map<std::string, std::string> fbPayResult;
};

}  // namespace Core::AppModule::Purchasing
