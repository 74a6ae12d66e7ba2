#pragma once
// The text form of scene vectors in messages and logs: "(x, y)" and "(x, y, z)",
// two decimals, always with ".".

#include <string>

#include "platform/math/Vector.h"

namespace Platform {

std::string ToString(Vector2 v);
std::string ToString(Vector3 v);

}  // namespace Platform
