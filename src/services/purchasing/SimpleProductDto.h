/*
 * Copies a purchase's ids and price out of a SimpleProduct, leaving its uiContext, productReceipt
 * and fbPayResult behind.
 */
#pragma once
// The fields of a purchase that the confirmed-purchase tracking reports.

#include <optional>
#include <string>

#include "services/purchasing/SimpleProduct.h"

namespace Core::AppModule::Purchasing {

struct SimpleProductDto {
    std::string inAppProductId;
    std::optional<std::string> isoCurrencyCode;
    std::optional<double> localizedPrice;
    std::optional<std::string> priceRaw;
    std::optional<std::string> orderId;
    std::optional<std::string> receiptId;

    // Values are copied, so the product may change or go away afterwards; absent optionals stay
    // absent.
    explicit SimpleProductDto(const SimpleProduct& sp)
        : inAppProductId(sp.inAppProductId), isoCurrencyCode(sp.isoCurrencyCode), localizedPrice(sp.localizedPrice),
          priceRaw(sp.priceRaw), orderId(sp.orderId), receiptId(sp.receiptId) {}
};

}  // namespace Core::AppModule::Purchasing
