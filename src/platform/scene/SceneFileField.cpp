/*
 * Narrows a scene file's double to a float or int, throwing std::invalid_argument when it is out
 * of range.
 */
#include "platform/scene/SceneFileField.h"

#include <fmt/format.h>

#include <cmath>
#include <limits>
#include <stdexcept>

namespace Platform::Detail {

float SceneNumber(const SceneFileValue& value, size_t index) { return SceneFloat(value.AsList()[index]); }

float SceneFloat(const SceneFileValue& value) {
    const double n = value.AsNumber();
    // Negated so that NaN, which fails both comparisons, throws too.
    if (!(n >= -std::numeric_limits<float>::max() && n <= std::numeric_limits<float>::max()))
        throw std::invalid_argument(fmt::format("the number {} is out of range", n));
    return float(n);
}

int SceneWholeNumber(const SceneFileValue& value) {
    double n = value.AsNumber();
    // NaN compares unequal even to itself and throws; infinity equals its floor, so the range
    // tests catch it.
    if (n != std::floor(n) || n < -2147483648.0 || n > 2147483647.0)
        throw std::invalid_argument(fmt::format("expected a whole number, found {}", n));
    return int(n);
}

}  // namespace Platform::Detail
