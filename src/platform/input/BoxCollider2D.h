#pragma once
// A rectangle of the scene that takes pointer events: `size` around `offset` in the
// object's local space (it turns and scales with the object). Switched off (or on an
// inactive object) it takes none. Its place in the draw order is that of a renderer on
// the same object, else its own sorting fields, at the object's depth.

#include "platform/math/Vector.h"
#include "platform/render/DrawItem.h"
#include "platform/scene/Component.h"

namespace Platform {

class BoxCollider2D : public Component {
public:
    Vector2 size{1, 1};
    Vector2 offset{0, 0};
    int sortingLayer = 0;
    int sortingOrder = 0;

    bool OverlapPoint(Vector2 world) const;
    DrawOrder drawOrder() const;
};

}  // namespace Platform
