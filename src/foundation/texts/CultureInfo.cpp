/*
 * Turns numbers into text with fmt, then swaps in the culture's decimal separator.
 */
#include "foundation/texts/CultureInfo.h"

#include <algorithm>

#include <fmt/format.h>

namespace Core::Nls {

namespace {

template <typename T>
std::string Format(T value, char decimalSeparator) {
    std::string text = fmt::format("{}", value);
    // Without the L option fmt ignores locales and writes at most one '.', the decimal point.
    if (decimalSeparator != '.') std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

}  // namespace

std::string CultureInfo::FormatNumber(double value) const { return Format(value, decimalSeparator); }

std::string CultureInfo::FormatSingle(float value) const { return Format(value, decimalSeparator); }

}  // namespace Core::Nls
