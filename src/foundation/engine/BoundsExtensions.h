/*
 * Joins two axis-aligned boxes into one by comparing their corners.
 */
#pragma once

#include <algorithm>

#include "platform/math/Bounds.h"

namespace Core::Utils::Engine {

class BoundsExtensions {
public:
    // The smallest box holding both.
    static Platform::Bounds Merge(const Platform::Bounds& b1, const Platform::Bounds& b2) {
        // Each axis is handled alone, and a gap between the boxes is included: x ranges 0 to 2 and
        // 5 to 6 give 0 to 6.
        const Platform::Vector3 min1 = b1.min(), min2 = b2.min(), max1 = b1.max(), max2 = b2.max();
        return Platform::Bounds::FromMinMax(
            {std::min(min1.x, min2.x), std::min(min1.y, min2.y), std::min(min1.z, min2.z)},
            {std::max(max1.x, max2.x), std::max(max1.y, max2.y), std::max(max1.z, max2.z)});
    }
};

}  // namespace Core::Utils::Engine
