/*
 * Takes the root of the summed squares over all three axes in single precision; no mesh is asked,
 * so obstacles do not lengthen the result.
 */
#pragma once
// The straight-line distance.

#include <cmath>

#include "level/planning/model/timings/DistanceCalculator.h"

namespace Model::Director {

class SimpleDistanceCalculator final : public DistanceCalculator {
public:
    float Calc(Platform::Vector3 a, Platform::Vector3 b) const override {
        const float dx = a.x - b.x;
        const float dy = a.y - b.y;
        const float dz = a.z - b.z;
        return std::sqrt(dx * dx + dy * dy + dz * dz);
    }
};

}  // namespace Model::Director
