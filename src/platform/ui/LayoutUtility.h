#pragma once
// The sizes a layout reads from a rectangle along an axis (0 horizontal, 1 vertical):
// minimum, preferred (never below the minimum) and flexible (its share of extra
// room). A layout element's own values win; otherwise the object's layout group
// totals and its graphic's measured size, the larger of them.

namespace Platform {

class RectTransform;

namespace LayoutUtility {

float GetMinSize(const RectTransform& rect, int axis);
float GetPreferredSize(const RectTransform& rect, int axis);
float GetFlexibleSize(const RectTransform& rect, int axis);
// Whether its parent's group leaves it out (an element that ignores layout).
bool IgnoresLayout(const RectTransform& rect);

}  // namespace LayoutUtility
}  // namespace Platform
