#pragma once
// The base of the layouts that place their children: padding, the alignment of the
// children in the room left over, the active children it places (not those that
// ignore layout) and, per axis, the totals it wants for itself (minimum, preferred,
// flexible). A rebuild asks every group, deepest first, for its totals along x, then
// places each group's children top down; then the same along y. The game's own
// layouts (arcs, grids of their own) extend it.

#include <vector>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Platform {

class RectTransform;

enum class TextAnchor { upperLeft, upperCenter, upperRight, middleLeft, middleCenter, middleRight, lowerLeft, lowerCenter, lowerRight };

struct RectOffset {
    float left = 0, right = 0, top = 0, bottom = 0;
    float horizontal() const { return left + right; }
    float vertical() const { return top + bottom; }
};

class LayoutGroup : public Component {
public:
    RectOffset padding;
    TextAnchor childAlignment = TextAnchor::upperLeft;

    RectTransform& rectTransform() const;
    // The active children it places, in sibling order.
    std::vector<RectTransform*> rectChildren() const;

    // Computes the totals along the axis (children's sizes already known).
    virtual void CalculateLayoutInput(int axis) = 0;
    // Places the children along the axis.
    virtual void SetLayout(int axis) = 0;

    float totalMinSize(int axis) const { return totalMin[axis]; }
    float totalPreferredSize(int axis) const { return totalPreferred[axis]; }
    float totalFlexibleSize(int axis) const { return totalFlexible[axis]; }

    // Asks for this group's layout to be rebuilt before the next frame is drawn.
    void SetDirty();
    // The enabled groups of active objects.
    static const std::vector<LayoutGroup*>& All();

protected:
    LayoutGroup() = default;
    void OnEnable() override;
    void OnDisable() override;

    void SetLayoutInputForAxis(float min, float preferred, float flexible, int axis);
    // Where a block of `requiredSpaceWithoutPadding` starts along the axis (from the left
    // or the top edge), by the alignment.
    float GetStartOffset(int axis, float requiredSpaceWithoutPadding) const;
    float GetAlignmentOnAxis(int axis) const;
    // Places a child `pos` from the left (axis 0) or top (axis 1) edge, with its size
    // along the axis; without a size only its position changes.
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos, float size);
    static void SetChildAlongAxis(RectTransform& child, int axis, float pos);

private:
    friend class LayoutRebuilder;
    float totalMin[2]{}, totalPreferred[2]{}, totalFlexible[2]{};
    int placedChildren = -1;  // the count at the last rebuild, to notice new children
};

}  // namespace Platform
