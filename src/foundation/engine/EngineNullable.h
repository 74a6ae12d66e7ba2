/*
 * Pairs a value with a presence flag and converts to and from std::optional.
 */
#pragma once
// An optional value that scene data can store: the value and a flag.

#include <optional>

#include "foundation/core/log/Errors.h"

namespace Core::Utils::Engine {

template <class T>
struct EngineNullable {
    // Holds a T even when the flag is false, so T must be default-constructible. Read directly, it
    // may be meaningless: EngineNullable<int>(false, 7) keeps 7 here, while Value() throws and the
    // conversion to optional gives nullopt.
    T v{};
    bool hasValue = false;

    constexpr EngineNullable() = default;
    constexpr EngineNullable(bool hasValue, T v) : v(v), hasValue(hasValue) {}
    constexpr EngineNullable(T v) : v(v), hasValue(true) {}  // NOLINT(google-explicit-constructor)
    constexpr EngineNullable(const std::optional<T>& o)      // NOLINT(google-explicit-constructor)
        : v(o.value_or(T{})), hasValue(o.has_value()) {}

    constexpr bool HasValue() const { return hasValue; }
    const T& Value() const {
        if (!hasValue) throw InvalidOperationError("Serializable nullable object must have a value.");
        return v;
    }
    constexpr operator std::optional<T>() const {  // NOLINT(google-explicit-constructor)
        return hasValue ? std::optional<T>(v) : std::nullopt;
    }
};

}  // namespace Core::Utils::Engine
