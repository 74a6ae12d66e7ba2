/*
 * Keeps the list of enabled groups and gives layouts their shared tools: the children to place,
 * the stored totals and the positioning. Enabling or disabling a group updates the list and marks
 * its layout for rebuilding. Derived layouts store totals per axis, then find a start by alignment
 * and move children through SetChildAlongAxis.
 */
#include "platform/ui/LayoutGroup.h"

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/LayoutRebuilder.h"
#include "platform/ui/LayoutUtility.h"

namespace Platform {
namespace {

std::vector<LayoutGroup*>& Enabled() {
    // Created on first use, so it exists before the first group registers.
    static std::vector<LayoutGroup*> enabled;
    return enabled;
}

}  // namespace

// This is the live list, in the order of enabling; enabling or disabling a group while iterating
// over it invalidates iterators.
const std::vector<LayoutGroup*>& LayoutGroup::All() { return Enabled(); }

// Throws std::bad_cast when the transform is not a RectTransform, whereas SetDirty quietly does
// nothing then.
RectTransform& LayoutGroup::rectTransform() const { return dynamic_cast<RectTransform&>(transform()); }

std::vector<RectTransform*> LayoutGroup::rectChildren() const {
    std::vector<RectTransform*> out;
    for (Transform* child : transform().children()) {
        auto* rect = dynamic_cast<RectTransform*>(child);
        if (!rect || !rect->gameObject().activeInHierarchy() || rect->gameObject().IsPendingDestroy()) continue;
        if (LayoutUtility::IgnoresLayout(*rect)) continue;
        out.push_back(rect);
    }
    return out;
}

void LayoutGroup::SetDirty() {
    if (auto* rect = dynamic_cast<RectTransform*>(&transform())) LayoutRebuilder::MarkLayoutForRebuild(*rect);
}

void LayoutGroup::OnEnable() {
    Enabled().push_back(this);
    SetDirty();
}

void LayoutGroup::OnDisable() {
    std::erase(Enabled(), this);
    SetDirty();
}

void LayoutGroup::SetLayoutInputForAxis(float min, float preferred, float flexible, int axis) {
    // The axis is used as an index unchecked, so it must be 0 or 1.
    totalMin[axis] = min;
    totalPreferred[axis] = preferred;
    totalFlexible[axis] = flexible;
}

float LayoutGroup::GetAlignmentOnAxis(int axis) const {
    int index = int(childAlignment);
    // The anchors count row by row in threes: middleRight is 5, giving 1 across and 0.5 down.
    return axis == 0 ? float(index % 3) * 0.5f : float(index / 3) * 0.5f;
}

float LayoutGroup::GetStartOffset(int axis, float requiredSpaceWithoutPadding) const {
    float required = requiredSpaceWithoutPadding + (axis == 0 ? padding.horizontal() : padding.vertical());
    float available = axis == 0 ? rectTransform().rect().width : rectTransform().rect().height;
    // Width 300, padding 10 and 20 and a block of 100 leave 170; centred, it starts at 10 + 85 =
    // 95. A negative surplus spills over by the same alignment.
    float surplus = available - required;
    return (axis == 0 ? padding.left : padding.top) + surplus * GetAlignmentOnAxis(axis);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos, float size) {
    // Hung from the corner first: with its anchors still spread, the size set here
    // would add to the parent's.
    SetChildAlongAxis(child, axis, pos);
    Vector2 delta = child.sizeDelta();
    if (axis == 0) delta.x = size;
    else delta.y = size;
    child.SetSizeDelta(delta);
    // The pivot offset depends on the size, so the position is worked out again.
    SetChildAlongAxis(child, axis, pos);
}

void LayoutGroup::SetChildAlongAxis(RectTransform& child, int axis, float pos) {
    // Driven children hang from the parent's top-left corner.
    Vector2 min = child.anchorMin(), max = child.anchorMax(), at = child.anchoredPosition();
    // Read before the anchors move, since with spread anchors the size depends on them.
    Vector2 size = child.size();
    Vector2 delta = child.sizeDelta();
    if (axis == 0) delta.x = size.x;
    else delta.y = size.y;
    child.SetSizeDelta(delta);  // its size kept when its anchors were spread
    if (axis == 0) {
        min.x = max.x = 0;
        child.SetAnchorMin(min);
        child.SetAnchorMax(max);
        // The anchored position is the pivot's: pos 10, width 100 and pivot 0.5 give 60.
        at.x = pos + size.x * child.pivot().x;
    } else {
        min.y = max.y = 1;
        child.SetAnchorMin(min);
        child.SetAnchorMax(max);
        // Anchored y grows upwards while pos counts down from the top: pos 10, height 40 and pivot
        // 0.5 give -30.
        at.y = -pos - size.y * (1 - child.pivot().y);
    }
    child.SetAnchoredPosition(at);
}

}  // namespace Platform
