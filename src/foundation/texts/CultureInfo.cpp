#include "foundation/texts/CultureInfo.h"

#include <algorithm>

#include <fmt/format.h>

namespace Core::Nls {

std::string CultureInfo::FormatNumber(double value) const {
    std::string text = fmt::format("{}", value);
    if (decimalSeparator != '.') std::replace(text.begin(), text.end(), '.', decimalSeparator);
    return text;
}

}  // namespace Core::Nls
