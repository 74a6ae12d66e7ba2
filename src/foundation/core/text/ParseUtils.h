#pragma once
// Strict and lenient readers of cell values. Numbers are read the same way in
// every locale: "." is the decimal point, "," the thousands separator.

#include <cstdint>
#include <string>
#include <string_view>

#include "foundation/core/Enumerator.h"

namespace Core::Utils {

class ParseUtils {
public:
    // A decimal 32-bit integer with an optional sign and white space around it;
    // "NaN" gives 0. Anything else throws "Can't parse: \"text\" to int!".
    static int32_t ParseInt(std::string_view text);
    // The integer, or defaultVal when the text does not read as one.
    static int32_t ParseIntSafe(std::string_view text, int32_t defaultVal);

    // True only for "1" and "YES".
    static bool ParseBool(std::string_view text);

    static float ParseFloat(std::string_view text);
    static double ParseDecimal(std::string_view text);

    // The integers of the text split at the separator; parts that are empty or
    // no integers are skipped.
    static Enumerator<int32_t> ParseToListInt(std::string str, char elemSeparator);
};

}  // namespace Core::Utils
