#pragma once
// A product's price as the store gives it and as buttons show it, and the rules
// that turn the store's number and currency into that text.

#include <optional>
#include <string>

namespace Core::AppModule::Purchasing {

class Price {
public:
    std::string currency;  // an ISO 4217 code, or a store's currency word ("OK", "руб.")
    std::string value;     // the formatted number
    std::string title;     // what buttons show

    // Without a title the title is Format(currency, value).
    Price(std::string currency, std::string value, std::optional<std::string> title = std::nullopt);

    // "$ 4.99", "€ 5", "RUB 379", "10 OK", "10 руб."; the value alone without a currency.
    static std::string Format(const std::string& currency, const std::string& value);

    bool operator==(const Price&) const = default;
};

namespace PriceUtils {

// "$" for USD, CAD, AUD, HKD and SGD, "€", "£" and "¥" for EUR, GBP and JPY; any
// other code is its own symbol (compared whole and case-sensitively).
std::string IsoCurrencyToSymbol(const std::string& code);

// A culture without a region ("de", "ru") is neutral; prices then use "en-US".
bool IsNeutralCulture(const std::string& culture);

// The store's price in the culture's notation: RUB with no decimals, every other
// currency with two, less an exact trailing ".00" or ",00" (4.99, 5, 4,50).
std::string FormatPriceValue(double price, const std::string& currencyCode, const std::string& culture);

}  // namespace PriceUtils

}  // namespace Core::AppModule::Purchasing
