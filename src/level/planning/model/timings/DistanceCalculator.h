#pragma once
// How far apart two points of the hotel are, and the length of a path of points.

#include <memory>
#include <span>

#include "platform/math/Vector.h"

namespace Model::Director {

class DistanceCalculator {
public:
    virtual ~DistanceCalculator() = default;

    virtual float Calc(Platform::Vector3 a, Platform::Vector3 b) const = 0;
};

using DistanceCalculatorPtr = std::shared_ptr<const DistanceCalculator>;

struct DistanceCalculatorExtensions {
    // The sum over consecutive points; 0 for fewer than two points.
    static float Calc(const DistanceCalculator& calc, std::span<const Platform::Vector3> path) {
        float length = 0;
        for (std::size_t i = 1; i < path.size(); ++i) length += calc.Calc(path[i - 1], path[i]);
        return length;
    }
    // From start to the first point, then along the path; 0 for an empty path.
    static float Calc(const DistanceCalculator& calc, Platform::Vector3 start,
                      std::span<const Platform::Vector3> path) {
        if (path.empty()) return 0;
        return calc.Calc(start, path.front()) + Calc(calc, path);
    }
};

}  // namespace Model::Director
