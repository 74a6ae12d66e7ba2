#pragma once
// Scrolling a scroll view to a child or to centre an element.

#include "platform/math/Bounds.h"

namespace Platform {
class RectTransform;
class ScrollRect;
class Transform;
}  // namespace Platform

namespace Core::Utils::Engine::ScrollRectExtensions {

// Brings the canvases up to date, then places the content so that the child sits at
// the viewport's position.
void ScrollToChildVertically(::Platform::ScrollRect& instance, const ::Platform::RectTransform& child);
void ScrollToChildHorizontally(::Platform::ScrollRect& instance, const ::Platform::RectTransform& child);
// The box in the target's local space that holds the source's four world corners;
// an empty box at the origin without a source.
::Platform::Bounds TransformBoundsTo(const ::Platform::RectTransform* source, const ::Platform::Transform& target);
// The distance as a fraction of the scrollable range on the axis (0 x, 1 y, 2 z).
float NormalizeScrollDistance(::Platform::ScrollRect& scrollRect, int axis, float distance);
// Moves the normalized position so that the target's centre comes to the view's
// centre: on y for axis 1, on x otherwise; clamped to 0..1.
void ScrollToCenter(::Platform::ScrollRect& scrollRect, const ::Platform::RectTransform& target, int axis);

}  // namespace Core::Utils::Engine::ScrollRectExtensions
