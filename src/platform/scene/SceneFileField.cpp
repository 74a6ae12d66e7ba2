#include "platform/scene/SceneFileField.h"

#include <fmt/format.h>

#include <cmath>

namespace Platform::Detail {

float SceneNumber(const SceneFileValue& value, size_t index) { return float(value.AsList()[index].AsNumber()); }

int SceneWholeNumber(const SceneFileValue& value) {
    double n = value.AsNumber();
    if (n != std::floor(n) || n < -2147483648.0 || n > 2147483647.0)
        throw std::invalid_argument(fmt::format("expected a whole number, found {}", n));
    return int(n);
}

}  // namespace Platform::Detail
