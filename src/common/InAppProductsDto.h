#pragma once
// The stored purchases: those kept for later crediting, as the purchase flow
// made them, and the last transaction ids.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/json/JsonRecord.h"

namespace Model::Players {

struct InAppDelayedDto {
    int32_t purchaseId = 0;
    std::optional<std::string> productId;
    std::optional<std::string> orderId;
    std::optional<std::string> receiptId;
    std::optional<std::string> uiContext;
    std::optional<std::string> isoCurrencyCode;
    std::optional<double> localizedPrice;
    std::optional<std::string> priceRaw;
    // When it was bought (Unix seconds of the server's time); absent in files written
    // before the time was kept.
    std::optional<int64_t> purchaseTime;

    bool operator==(const InAppDelayedDto&) const = default;
};

struct InAppProductsDto {
    std::optional<std::vector<InAppDelayedDto>> delayed;      // absent when empty
    std::optional<std::vector<std::string>> latestTransactions;  // oldest first; absent when empty

    bool operator==(const InAppProductsDto&) const = default;
};

HOTEL_JSON_DECLARE(InAppDelayedDto)
HOTEL_JSON_DECLARE(InAppProductsDto)

}  // namespace Model::Players
