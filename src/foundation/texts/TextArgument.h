#pragma once
// How a parameter of a text is written: texts as they are, whole numbers in
// decimal, fractions with the current language's decimal separator.

#include <concepts>
#include <cstddef>
#include <string>
#include <string_view>
#include <type_traits>

#include "foundation/texts/CultureInfo.h"

namespace Core::Nls {

// The formatting culture of the current language.
const CultureInfo& CurrentCulture();

inline std::string TextArgument(std::string_view text) { return std::string(text); }
inline std::string TextArgument(const std::string& text) { return text; }
// A null text is an error (null reference).
std::string TextArgument(const char* text);
std::string TextArgument(std::nullptr_t) = delete;

template <typename T>
    requires(std::integral<T> && !std::same_as<T, bool> && !std::same_as<T, char>)
std::string TextArgument(T value) {
    return std::to_string(value);
}

template <std::floating_point T>
std::string TextArgument(T value) {
    if constexpr (std::same_as<T, float>) {
        return CurrentCulture().FormatSingle(value);
    } else {
        return CurrentCulture().FormatNumber(static_cast<double>(value));
    }
}

// Replaces every occurrence of the placeholder, left to right, not looking again
// inside what was put in.
void ReplaceAll(std::string& text, std::string_view placeholder, std::string_view replacement);

}  // namespace Core::Nls
