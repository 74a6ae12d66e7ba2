#pragma once
// The records of the game server's receipt check: the game sends a store's
// receipt with the price it showed; the server verifies it, records its order id
// and answers with its orders, among them the inAppPurchase order that credits
// the purchase (the same order again for a receipt it has seen).

#include <optional>
#include <string>

#include "foundation/core/json/JsonRecord.h"
#include "progress/sync/SyncRecords.h"

namespace Core::Managers::Network {

namespace PurchasePaths {
inline constexpr const char* verify = "/api/v1/purchase/verify";
}  // namespace PurchasePaths

struct VerifyPurchaseReq : BaseAuthReq {
    std::optional<std::string> receipt;
    std::optional<std::string> uiContext;
    std::optional<std::string> currency;
    std::optional<double> price;
};

struct VerifyPurchaseResp : UpdateResp {
    std::optional<std::string> orderId;  // the store's order id the receipt proves
    bool repeated = false;               // the receipt was seen before
};

HOTEL_JSON_DECLARE(VerifyPurchaseReq)
HOTEL_JSON_DECLARE(VerifyPurchaseResp)

}  // namespace Core::Managers::Network
