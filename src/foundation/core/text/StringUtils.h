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
    // The text fit for one log line: control characters as escapes ("\\n", "\\x1b"),
    // so a text from outside can neither forge a line nor drive the terminal.
    static std::string EscapeControls(std::string_view text);
};

}  // namespace Core::Utils
