#pragma once
// What a tween is known by, to kill every tween of that id: an object's address or a number.

#include <cstdint>

namespace Platform {

class TweenId {
public:
    constexpr TweenId() = default;
    TweenId(const void* object)  // NOLINT(google-explicit-constructor)
        : value(reinterpret_cast<std::uintptr_t>(object)), kind(object ? Kind::object : Kind::none) {}
    constexpr TweenId(int number)  // NOLINT(google-explicit-constructor)
        : value(static_cast<std::uintptr_t>(static_cast<std::intptr_t>(number))), kind(Kind::number) {}

    constexpr bool IsSet() const { return kind != Kind::none; }
    constexpr bool operator==(const TweenId&) const = default;

private:
    enum class Kind : std::uint8_t { none, object, number };
    std::uintptr_t value = 0;
    Kind kind = Kind::none;
};

}  // namespace Platform
