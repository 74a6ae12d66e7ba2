#pragma once
// The text of a value as the game writes it in messages: texts as they are,
// "true"/"false", numbers in their shortest exact form, "null" for an empty
// optional or pointer, enumeration values by the name their ToString gives.

#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <type_traits>

#include <fmt/core.h>

namespace Core::Utils {

template <typename T>
std::string ToText(const T& value);

namespace Detail {
template <typename T>
struct IsOptional : std::false_type {};
template <typename T>
struct IsOptional<std::optional<T>> : std::true_type {};
template <typename T>
struct IsSharedPtr : std::false_type {};
template <typename T>
struct IsSharedPtr<std::shared_ptr<T>> : std::true_type {};
}  // namespace Detail

template <typename T>
std::string ToText(const T& value) {
    if constexpr (std::is_pointer_v<T> || Detail::IsSharedPtr<T>::value) {
        if (!value) return "null";
    }
    if constexpr (std::is_convertible_v<const T&, std::string_view>) {
        return std::string(std::string_view(value));
    } else if constexpr (std::is_same_v<T, bool>) {
        return value ? "true" : "false";
    } else if constexpr (Detail::IsOptional<T>::value) {
        return value ? ToText(*value) : std::string("null");
    } else if constexpr (std::is_same_v<T, std::nullptr_t>) {
        return "null";
    } else if constexpr (requires { ToString(value); }) {
        return std::string(ToString(value));
    } else if constexpr (requires { value.ToString(); }) {
        return std::string(value.ToString());
    } else if constexpr (std::is_enum_v<T>) {
        return fmt::format("{}", static_cast<std::underlying_type_t<T>>(value));
    } else if constexpr (std::is_arithmetic_v<T>) {
        return fmt::format("{}", value);
    } else if constexpr (Detail::IsSharedPtr<T>::value || std::is_pointer_v<T>) {
        return ToText(*value);
    } else if constexpr (requires(std::ostream& out) { out << value; }) {
        std::ostringstream out;
        out << value;
        return out.str();
    } else {
        static_assert(sizeof(T) == 0, "no text form for this type");
    }
}

}  // namespace Core::Utils
