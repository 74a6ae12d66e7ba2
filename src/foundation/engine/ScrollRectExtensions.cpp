/*
 * Computes scroll positions in two ways. The ScrollToChild pair updates the layout and then writes
 * the content's local position directly. ScrollToCenter works on the normalized position instead:
 * TransformBoundsTo brings the target into the view's space, and NormalizeScrollDistance turns the
 * remaining offset into a fraction of the hidden content.
 */
#include "foundation/engine/ScrollRectExtensions.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/scene/RectTransform.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"

namespace Core::Utils::Engine {

void ScrollRectExtensions::ScrollToChildVertically(::Platform::ScrollRect& instance,
                                                   const ::Platform::RectTransform& child) {
    ::Platform::Canvas::ForceUpdateCanvases();
    ::Platform::RectTransform* content = instance.content.Get();
    if (!content) return;
    const float viewportY = instance.viewRect().localPosition().y;
    // With the viewport at y -10 and the child at y -200 the content goes to y 210; x and z are
    // reset to 0. The child's position is relative to its own parent, so the sum suits a direct
    // child of the content.
    content->SetLocalPosition({0, -(viewportY + child.localPosition().y), 0});
}

void ScrollRectExtensions::ScrollToChildHorizontally(::Platform::ScrollRect& instance,
                                                     const ::Platform::RectTransform& child) {
    ::Platform::Canvas::ForceUpdateCanvases();
    ::Platform::RectTransform* content = instance.content.Get();
    if (!content) return;
    const float viewportX = instance.viewRect().localPosition().x;
    // The same sum on x: viewport 10 and child 200 put the content at x -210, with y and z reset
    // to 0.
    content->SetLocalPosition({-(viewportX + child.localPosition().x), 0, 0});
}

::Platform::Bounds ScrollRectExtensions::TransformBoundsTo(const ::Platform::RectTransform* source,
                                                           const ::Platform::Transform& target) {
    if (!source) return {};
    ::Platform::Vector3 corners[4];
    source->GetWorldCorners(corners);
    ::Platform::Vector3 min = target.InverseTransformPoint(corners[0]), max = min;
    // All four corners are needed, because under a rotation between the two spaces any of them can
    // be the outermost on an axis.
    for (const auto& corner : corners) {
        ::Platform::Vector3 p = target.InverseTransformPoint(corner);
        min = {std::min(min.x, p.x), std::min(min.y, p.y), std::min(min.z, p.z)};
        max = {std::max(max.x, p.x), std::max(max.y, p.y), std::max(max.z, p.z)};
    }
    return ::Platform::Bounds::FromMinMax(min, max);
}

float ScrollRectExtensions::NormalizeScrollDistance(::Platform::ScrollRect& scrollRect, int axis, float distance) {
    ::Platform::RectTransform& view = scrollRect.viewRect();
    const ::Platform::Rect viewRect = view.rect();
    const ::Platform::Bounds content = TransformBoundsTo(scrollRect.content.Get(), view);
    const float viewSize = axis == 0 ? viewRect.width : axis == 1 ? viewRect.height : 0;
    const float contentSize = axis == 0 ? content.size.x : axis == 1 ? content.size.y : content.size.z;
    // The part of the content that does not fit in the view: content 300 high in a view of 100
    // hides 200, so a distance of 50 becomes 0.25. It is negative when the content is the smaller
    // one.
    const float hidden = contentSize - viewSize;
    // Content exactly as large as the view has nothing to scroll, and 0 avoids the division by
    // zero.
    return hidden != 0 ? distance / hidden : 0;
}

void ScrollRectExtensions::ScrollToCenter(::Platform::ScrollRect& scrollRect, const ::Platform::RectTransform& target,
                                          int axis) {
    ::Platform::RectTransform& view = scrollRect.viewRect();
    const ::Platform::Vector2 viewCentre = view.rect().center();
    const ::Platform::Bounds box = TransformBoundsTo(&target, view);
    if (axis == 1) {
        // With 200 hidden, a view centre at 0 and a target centre at -50, the distance is 50 and
        // the step 0.25, so a position of 0.5 becomes 0.25.
        float moved = scrollRect.verticalNormalizedPosition() -
                      NormalizeScrollDistance(scrollRect, 1, viewCentre.y - box.center.y);
        // A target near the content's edge cannot reach the centre without scrolling past the end,
        // so the position stops at 0 or 1.
        scrollRect.SetVerticalNormalizedPosition(std::clamp(moved, 0.0f, 1.0f));
    } else {
        float moved = scrollRect.horizontalNormalizedPosition() -
                      NormalizeScrollDistance(scrollRect, 0, viewCentre.x - box.center.x);
        scrollRect.SetHorizontalNormalizedPosition(std::clamp(moved, 0.0f, 1.0f));
    }
}

}  // namespace Core::Utils::Engine
