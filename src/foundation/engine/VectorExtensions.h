/*
 * Returns changed copies; the vector comes in by value, so the caller's own stays as it was.
 */
#pragma once

#include "platform/math/Vector.h"

namespace Core::Utils::Engine {

// The vector with one coordinate replaced.
class VectorExtensions {
public:
    // WithX({1, 2, 3}, 9) gives {9, 2, 3}.
    static constexpr Platform::Vector3 WithX(Platform::Vector3 v, float x) { return {x, v.y, v.z}; }
    static constexpr Platform::Vector3 WithY(Platform::Vector3 v, float y) { return {v.x, y, v.z}; }
    static constexpr Platform::Vector3 WithZ(Platform::Vector3 v, float z) { return {v.x, v.y, z}; }
};

}  // namespace Core::Utils::Engine
