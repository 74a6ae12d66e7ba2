#pragma once
// The formatting conventions of a language, used when texts show numbers. The
// process-wide C and C++ locales are never changed: CSV and JSON keep ".".

#include <string>
#include <string_view>

namespace Core::Nls {

struct CultureInfo {
    std::string_view name;       // the language code, "en"
    char decimalSeparator = '.';

    // The shortest text that reads back as the value, with this culture's decimal
    // separator and no group separators ("2.5" in English, "2,5" in German).
    std::string FormatNumber(double value) const;
    // The shortest text that reads back as the single-precision value ("0.1",
    // not the digits of its double widening).
    std::string FormatSingle(float value) const;

    bool operator==(const CultureInfo&) const = default;
};

}  // namespace Core::Nls
