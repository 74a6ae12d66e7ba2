#pragma once
// A named rectangle of a texture (an atlas page, or a texture of its own) with the
// point it is placed by (the pivot) and its scale in pixels per scene unit.

#include <string>

#include "platform/math/Vector.h"

namespace Platform {

class Texture;

struct Sprite {
    std::string name;
    const Texture* texture = nullptr;
    // In pixels of the texture, y up from its bottom row.
    Rect rect;
    // Where the sprite is placed by, in 0..1 of its rectangle from the lower left.
    Vector2 pivot{0.5f, 0.5f};
    float pixelsPerUnit = 100;

    // Its size in scene units.
    Vector2 size() const { return {rect.width / pixelsPerUnit, rect.height / pixelsPerUnit}; }
    // Its rectangle in scene units around the pivot (local to the object that shows it).
    Rect localBounds() const {
        Vector2 s = size();
        return {-pivot.x * s.x, -pivot.y * s.y, s.x, s.y};
    }
};

}  // namespace Platform
