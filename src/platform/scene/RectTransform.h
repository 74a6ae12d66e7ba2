#pragma once
// The transform of a UI object: a rectangle placed by anchors in its parent's
// rectangle. The anchors are fractions of the parent's rectangle; the pivot is the
// fraction of its own rectangle that its position refers to. With both anchors equal
// the size is sizeDelta; with spread anchors sizeDelta is added to the anchored span.

#include "platform/math/Vector.h"
#include "platform/scene/Transform.h"

namespace Platform {

class RectTransform : public Transform {
public:
    Vector2 anchorMin() const { return anchorMinValue; }
    void SetAnchorMin(Vector2 value) { Set(anchorMinValue, value); }
    Vector2 anchorMax() const { return anchorMaxValue; }
    void SetAnchorMax(Vector2 value) { Set(anchorMaxValue, value); }
    Vector2 pivot() const { return pivotValue; }
    void SetPivot(Vector2 value) { Set(pivotValue, value); }
    Vector2 sizeDelta() const { return sizeDeltaValue; }
    void SetSizeDelta(Vector2 value) { Set(sizeDeltaValue, value); }
    // The pivot's position relative to the anchors' reference point.
    Vector2 anchoredPosition() const { return anchoredPos; }
    void SetAnchoredPosition(Vector2 value) { Set(anchoredPos, value); }

    // The rectangle in local space (its origin at the pivot).
    Rect rect() const;
    Vector2 size() const;
    // Sets sizeDelta so that the rectangle has this width or height along the anchors.
    enum class Axis { horizontal, vertical };
    void SetSizeWithCurrentAnchors(Axis axis, float size);
    // Lower-left, upper-left, upper-right, lower-right, in world space.
    void GetWorldCorners(Vector3 (&corners)[4]) const;
    // A world point inside the rectangle (in its plane).
    bool ContainsWorldPoint(Vector2 world) const;

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 value) override;

protected:
    RectTransform() : Transform(true) {}

private:
    friend class GameObject;
    // A change of the rectangle moves this object and reshapes what hangs below it.
    template <class V> void Set(V& field, V value) {
        if (field == value) return;
        field = value;
        PlacementChanged();
    }
    // The parent's rectangle, or an empty one at its origin when the parent is not a
    // rect transform.
    Rect ParentRect() const;
    Vector2 AnchorReference() const;

    Vector2 anchorMinValue{0.5f, 0.5f};
    Vector2 anchorMaxValue{0.5f, 0.5f};
    Vector2 pivotValue{0.5f, 0.5f};
    Vector2 sizeDeltaValue{100, 100};
    Vector2 anchoredPos;
    float depth = 0;  // the z of the local position
    mutable Rect rectValue;  // kept while ownKnown()
};

}  // namespace Platform
