/*
 * Turns a store's number, currency code and culture into the text a button shows, in two steps.
 * FormatPriceValue rounds the number and writes it with the culture's separator, then the Price
 * constructor joins it to the currency symbol through Format, unless a title is given. The
 * functions keep no state, so the result depends on the arguments alone.
 */
#include "services/purchasing/Price.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace Core::AppModule::Purchasing {
namespace {

// The languages whose cultures write a decimal comma.
constexpr std::array<std::string_view, 18> commaLanguages{"de", "ru", "fr", "es", "it", "pt", "nl", "pl", "tr",
                                                          "uk", "cs", "sv", "da", "fi", "nb", "id", "vi", "el"};

// "de-DE" is cut to "de" and gives a comma; without a hyphen find returns npos and the whole
// string is compared.
char DecimalSeparator(const std::string& culture) {
    const std::string_view language = std::string_view(culture).substr(0, culture.find('-'));
    for (std::string_view comma : commaLanguages) {
        if (language == comma) return ',';
    }
    return '.';
}

// Rounds once, to whole units of 1/scale, before splitting: 4.999 becomes 500 and then "5.00".
// Only 0 and 2 decimals are provided for.
std::string Fixed(double price, int decimals, char separator) {
    const bool negative = price < 0;
    const int64_t scale = decimals == 0 ? 1 : 100;
    const auto scaled = static_cast<int64_t>(std::llround(std::fabs(price) * static_cast<double>(scale)));
    // -0.001 rounds to 0 and drops its sign, so "-0.00" cannot appear.
    std::string text = (negative && scaled != 0 ? "-" : "") + std::to_string(scaled / scale);
    if (decimals == 2) {
        const int64_t cents = scaled % scale;
        text += separator;
        text += static_cast<char>('0' + cents / 10);
        text += static_cast<char>('0' + cents % 10);
    }
    return text;
}

bool EndsWith(const std::string& text, std::string_view tail) {
    // The size test comes first, since the unsigned subtraction would wrap on a shorter text.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

}  // namespace

Price::Price(std::string currency, std::string value, std::optional<std::string> title)
    : currency(std::move(currency)), value(std::move(value)) {
    // Reads the members through this->, because the parameters of the same names have been moved
    // from.
    this->title = title ? std::move(*title) : Format(this->currency, this->value);
}

std::string Price::Format(const std::string& currency, const std::string& value) {
    if (currency.empty()) return value;
    const std::string symbol = PriceUtils::IsoCurrencyToSymbol(currency);
    if (currency == "OK" || currency == "руб." || currency == "ФМ") return value + " " + symbol;
    return symbol + " " + value;
}

namespace PriceUtils {

std::string IsoCurrencyToSymbol(const std::string& code) {
    if (code == "USD" || code == "CAD" || code == "AUD" || code == "HKD" || code == "SGD") return "$";
    if (code == "EUR") return "€";
    if (code == "GBP") return "£";
    if (code == "JPY") return "¥";
    return code;
}

bool IsNeutralCulture(const std::string& culture) { return culture.find('-') == std::string::npos; }

std::string FormatPriceValue(double price, const std::string& currencyCode, const std::string& culture) {
    const char separator = DecimalSeparator(culture);
    if (currencyCode == "RUB") return Fixed(price, 0, separator);
    std::string text = Fixed(price, 2, separator);
    if (EndsWith(text, ".00") || EndsWith(text, ",00")) text.resize(text.size() - 3);
    return text;
}

}  // namespace PriceUtils

}  // namespace Core::AppModule::Purchasing
