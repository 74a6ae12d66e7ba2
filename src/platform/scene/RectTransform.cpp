/*
 * Derives a UI rectangle from its parent's rectangle, the anchors and sizeDelta, and converts
 * between the anchored position and the local position in the parent's space. Sizes depend on the
 * parent, so rect() climbs the chain of rect parents until it meets one whose rectangle is still
 * known. The setters here go through Set, which reports a change only when a value differs.
 */
#include "platform/scene/RectTransform.h"

namespace Platform {

Rect RectTransform::ParentRect() const {
    const Transform* p = parent();
    if (p && p->isRect()) return static_cast<const RectTransform*>(p)->rect();
    return {};
}

Vector2 RectTransform::size() const {
    Rect pr = ParentRect();
    // With a parent 200 wide, anchors at 0.25 and 0.75 and a sizeDelta of 10, the width is 200 *
    // 0.5 + 10 = 110.
    return {pr.width * (anchorMaxValue.x - anchorMinValue.x) + sizeDeltaValue.x,
            pr.height * (anchorMaxValue.y - anchorMinValue.y) + sizeDeltaValue.y};
}

Rect RectTransform::rect() const {
    if (!ownKnown()) {
        Vector2 s = size();
        rectValue = {-pivotValue.x * s.x, -pivotValue.y * s.y, s.x, s.y};
        SetOwnKnown();
    }
    return rectValue;
}

// Where, in the parent's space, an anchoredPosition of zero puts the pivot.
Vector2 RectTransform::AnchorReference() const {
    Rect pr = ParentRect();
    Vector2 a{anchorMinValue.x + (anchorMaxValue.x - anchorMinValue.x) * pivotValue.x,
              anchorMinValue.y + (anchorMaxValue.y - anchorMinValue.y) * pivotValue.y};
    return {pr.x + pr.width * a.x, pr.y + pr.height * a.y};
}

Vector3 RectTransform::localPosition() const {
    Vector2 p = AnchorReference() + anchoredPos;
    return {p.x, p.y, depth};
}

void RectTransform::SetLocalPosition(Vector3 value) {
    Set(anchoredPos, Vector2{value.x, value.y} - AnchorReference());
    Set(depth, value.z);
}

void RectTransform::SetSizeWithCurrentAnchors(Axis axis, float value) {
    Rect pr = ParentRect();
    Vector2 size = sizeDeltaValue;
    // Solves size() for sizeDelta: a width of 80 in that same parent of 200 with half of it
    // spanned gives 80 - 100 = -20.
    if (axis == Axis::horizontal) size.x = value - pr.width * (anchorMaxValue.x - anchorMinValue.x);
    else size.y = value - pr.height * (anchorMaxValue.y - anchorMinValue.y);
    Set(sizeDeltaValue, size);
}

void RectTransform::GetWorldCorners(Vector3 (&corners)[4]) const {
    Rect r = rect();
    corners[0] = TransformPoint({r.xMin(), r.yMin(), 0});
    corners[1] = TransformPoint({r.xMin(), r.yMax(), 0});
    corners[2] = TransformPoint({r.xMax(), r.yMax(), 0});
    corners[3] = TransformPoint({r.xMax(), r.yMin(), 0});
}

bool RectTransform::ContainsWorldPoint(Vector2 world) const {
    Vector3 local = InverseTransformPoint({world.x, world.y, 0});
    Rect r = rect();
    return local.x >= r.xMin() && local.x <= r.xMax() && local.y >= r.yMin() && local.y <= r.yMax();
}

}  // namespace Platform
