#include "platform/math/VectorText.h"

#include <fmt/format.h>

namespace Platform {

// fmt never uses the C locale, so the decimal point is always ".".
std::string ToString(Vector2 v) { return fmt::format("({:.2f}, {:.2f})", v.x, v.y); }
std::string ToString(Vector3 v) { return fmt::format("({:.2f}, {:.2f}, {:.2f})", v.x, v.y, v.z); }

}  // namespace Platform
