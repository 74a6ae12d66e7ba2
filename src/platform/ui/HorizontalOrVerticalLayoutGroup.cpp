/*
 * Lays children end to end along one axis and gives each the same inner room across it. ChildSizes
 * feeds the same minimum, preferred and flexible numbers to both passes, so what
 * CalculateLayoutInput adds up is what SetLayout shares out. SetLayout reads the stored totals, so
 * CalculateLayoutInput must have run for that axis first.
 */
#include "platform/ui/HorizontalOrVerticalLayoutGroup.h"

#include <algorithm>

#include "platform/scene/RectTransform.h"
#include "platform/ui/LayoutUtility.h"

namespace Platform {

void HorizontalOrVerticalLayoutGroup::ChildSizes(RectTransform& child, int axis, float& min, float& preferred,
                                                 float& flexible) const {
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool expand = axis == 0 ? childForceExpandWidth : childForceExpandHeight;
    if (control) {
        min = LayoutUtility::GetMinSize(child, axis);
        preferred = LayoutUtility::GetPreferredSize(child, axis);
        flexible = LayoutUtility::GetFlexibleSize(child, axis);
    } else {
        // An uncontrolled child counts its present size as both minimum and preferred, so a lack
        // of room does not shrink its slot.
        min = preferred = axis == 0 ? child.size().x : child.size().y;
        flexible = 0;
    }
    // Only raises the value: 0 becomes 1, while 3 stays 3.
    if (expand) flexible = std::max(flexible, 1.0f);
}

void HorizontalOrVerticalLayoutGroup::CalculateLayoutInput(int axis) {
    const float combinedPadding = axis == 0 ? padding.horizontal() : padding.vertical();
    // True across the flow: x for a column, y for a row. There the largest child decides the
    // totals instead of the sum.
    const bool alongOtherAxis = isVertical != (axis == 1);
    float totalMin = combinedPadding, totalPreferred = combinedPadding, totalFlexible = 0;
    const auto children = rectChildren();
    for (RectTransform* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, min, preferred, flexible);
        if (alongOtherAxis) {
            totalMin = std::max(min + combinedPadding, totalMin);
            totalPreferred = std::max(preferred + combinedPadding, totalPreferred);
            totalFlexible = std::max(flexible, totalFlexible);
        } else {
            totalMin += min + spacing;
            totalPreferred += preferred + spacing;
            totalFlexible += flexible;
        }
    }
    // Each child added a gap, but n children have n - 1 between them; an empty group added none to
    // take back.
    if (!alongOtherAxis && !children.empty()) {
        totalMin -= spacing;
        totalPreferred -= spacing;
    }
    totalPreferred = std::max(totalMin, totalPreferred);
    SetLayoutInputForAxis(totalMin, totalPreferred, totalFlexible, axis);
}

void HorizontalOrVerticalLayoutGroup::SetLayout(int axis) {
    const Rect r = rectTransform().rect();
    const float size = axis == 0 ? r.width : r.height;
    const bool control = axis == 0 ? childControlWidth : childControlHeight;
    const bool alongOtherAxis = isVertical != (axis == 1);
    const float alignment = GetAlignmentOnAxis(axis);
    const auto children = rectChildren();
    if (alongOtherAxis) {
        const float inner = size - (axis == 0 ? padding.horizontal() : padding.vertical());
        for (RectTransform* child : children) {
            float min = 0, preferred = 0, flexible = 0;
            ChildSizes(*child, axis, min, preferred, flexible);
            // With size 300 and padding 20 the room is 280: a child preferring 100 gets 100, a
            // flexible one 280. The inner max keeps the upper bound from falling below min, which
            // std::clamp requires.
            float required = std::clamp(inner, min, flexible > 0 ? std::max(min, size) : std::max(min, preferred));
            float start = GetStartOffset(axis, required);
            if (control) {
                SetChildAlongAxis(*child, axis, start, required);
            } else {
                float actual = axis == 0 ? child->size().x : child->size().y;
                SetChildAlongAxis(*child, axis, start + (required - actual) * alignment);
            }
        }
        return;
    }
    float pos = axis == 0 ? padding.left : padding.top;
    float flexMultiplier = 0;
    const float surplus = size - totalPreferredSize(axis);
    if (surplus > 0) {
        // With no flexible child the whole block moves by the alignment. GetStartOffset adds the
        // padding itself, so it is taken out of the total here.
        if (totalFlexibleSize(axis) == 0)
            pos = GetStartOffset(axis, totalPreferredSize(axis) - (axis == 0 ? padding.horizontal() : padding.vertical()));
        else
            flexMultiplier = surplus / totalFlexibleSize(axis);
    }
    float minMaxLerp = 0;
    // Equal totals would divide by zero. Otherwise totals of 100 and 200 in a size of 150 give
    // 0.5, halfway for every child.
    if (totalMinSize(axis) != totalPreferredSize(axis))
        minMaxLerp = std::clamp((size - totalMinSize(axis)) / (totalPreferredSize(axis) - totalMinSize(axis)), 0.0f, 1.0f);
    for (RectTransform* child : children) {
        float min = 0, preferred = 0, flexible = 0;
        ChildSizes(*child, axis, min, preferred, flexible);
        // A surplus of 80 over flexible sizes 1 and 3 is 20 per unit, adding 20 and 60.
        float childSize = min + (preferred - min) * minMaxLerp + flexible * flexMultiplier;
        if (control) {
            SetChildAlongAxis(*child, axis, pos, childSize);
        } else {
            // The child keeps its size and is aligned within its slot: 60 in a slot of 100,
            // centred, moves by 20.
            float actual = axis == 0 ? child->size().x : child->size().y;
            SetChildAlongAxis(*child, axis, pos + (childSize - actual) * alignment);
        }
        pos += childSize + spacing;
    }
}

}  // namespace Platform
