/*
 * Tests whether a world point lies in the box and gives the box's draw order.
 */
#include "platform/input/BoxCollider2D.h"

#include <cmath>

#include "platform/render/Renderer.h"
#include "platform/scene/GameObject.h"

namespace Platform {

bool BoxCollider2D::OverlapPoint(Vector2 world) const {
    // The object's own depth keeps the point in its plane. Edges count as inside.
    Vector3 local = transform().InverseTransformPoint(Vector3{world.x, world.y, transform().position().z});
    return std::abs(local.x - offset.x) <= size.x / 2 && std::abs(local.y - offset.y) <= size.y / 2;
}

DrawOrder BoxCollider2D::drawOrder() const {
    float z = transform().position().z;
    if (const Renderer* r = GetComponent<Renderer>()) return {r->sortingLayer, r->sortingOrder, z};
    return {sortingLayer, sortingOrder, z};
}

}  // namespace Platform
