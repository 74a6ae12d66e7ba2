#pragma once

namespace Platform {

// A colour with red, green, blue and alpha in 0..1.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr bool operator==(const Color&) const = default;

    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    static constexpr Color clear() { return {0, 0, 0, 0}; }
};

}  // namespace Platform
