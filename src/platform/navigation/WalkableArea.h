#pragma once
// The authored floor of a scene: polygons in the x-y plane where characters may
// stand. Overlapping or touching polygons join into one area; a polygon may be
// concave and may be wound either way.

#include <vector>

#include "platform/math/Vector.h"

namespace Platform {

struct WalkableArea {
    std::vector<std::vector<Vector2>> polygons;
};

}  // namespace Platform
