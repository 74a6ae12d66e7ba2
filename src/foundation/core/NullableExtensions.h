/*
 * Each helper tests the optional before it passes on the value, so a callback taking the value
 * runs only when there is one.
 */
#pragma once
// Helpers on optional values.

#include <optional>
#include <type_traits>
#include <utility>

namespace Core::Utils {

class NullableExtensions {
public:
    template <typename T, typename OnSome>
    static bool Exists(const std::optional<T>& nullable, OnSome&& onSome) {
        return nullable.has_value() && onSome(*nullable);
    }

    template <typename T, typename OnNull, typename OnSome>
    static auto Fold(const std::optional<T>& nullable, OnNull&& onNull, OnSome&& onSome) {
        return nullable.has_value() ? onSome(*nullable) : onNull();
    }

    template <typename T, typename OnSome>
    static auto Map(const std::optional<T>& nullable, OnSome&& onSome)
        -> std::optional<std::decay_t<decltype(onSome(*nullable))>> {
        if (!nullable.has_value()) return std::nullopt;
        // The result is wrapped once more: a callback returning an empty optional gives a filled
        // outer optional.
        return onSome(*nullable);
    }
};

}  // namespace Core::Utils
