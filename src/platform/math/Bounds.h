#pragma once
// An axis-aligned box: its centre and its size; min and max are half the size away.

#include "platform/math/Vector.h"

namespace Platform {

struct Bounds {
    Vector3 center;
    Vector3 size;

    constexpr Bounds() = default;
    constexpr Bounds(Vector3 center, Vector3 size) : center(center), size(size) {}
    static constexpr Bounds FromMinMax(Vector3 min, Vector3 max) { return {(min + max) * 0.5f, max - min}; }

    constexpr Vector3 extents() const { return size * 0.5f; }
    constexpr Vector3 min() const { return center - extents(); }
    constexpr Vector3 max() const { return center + extents(); }
    constexpr bool operator==(const Bounds&) const = default;
};

}  // namespace Platform
