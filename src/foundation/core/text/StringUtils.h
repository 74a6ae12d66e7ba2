#pragma once
// Small helpers on UTF-8 texts.

#include <string>
#include <string_view>

namespace Core::Utils {

class StringUtils {
public:
    // str without the ending when it ends with it; otherwise str.
    static std::string StripEnding(std::string_view str, std::string_view ending);
    // The first character in upper case, the rest unchanged.
    static std::string Capitalize(std::string_view s);
    // The first character in lower case, the rest unchanged.
    static std::string FirstCharToLowerCase(std::string_view str);
};

}  // namespace Core::Utils
