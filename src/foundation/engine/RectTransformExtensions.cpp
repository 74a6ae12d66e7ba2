/*
 * Moves one edge of a rectangle transform while the opposite edge stays, by changing size and
 * anchored position together. The setters choose the lower-left or upper-right offset and the
 * axis, 0 for x and 1 for y.
 */
#include "foundation/engine/RectTransformExtensions.h"

#include "platform/scene/RectTransform.h"

namespace Core::Utils::RectTransformExtensions {
namespace {

// The lower-left offset moves the left and bottom edges; the upper-right the others.
void SetOffsetMin(::Platform::RectTransform& rt, int axis, float value) {
    ::Platform::Vector2 size = rt.sizeDelta(), at = rt.anchoredPosition(), pivot = rt.pivot();
    float& s = axis == 0 ? size.x : size.y;
    float& a = axis == 0 ? at.x : at.y;
    const float p = axis == 0 ? pivot.x : pivot.y;
    // With size 100, position 0 and pivot 0.5 the edge is at -50. A value of -30 gives offset 20,
    // size 80 and position 10, and the far edge stays at 10 + 40 = 50.
    const float offset = value - (a - s * p);
    s -= offset;
    a += offset * (1 - p);
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(at);
}

void SetOffsetMax(::Platform::RectTransform& rt, int axis, float value) {
    ::Platform::Vector2 size = rt.sizeDelta(), at = rt.anchoredPosition(), pivot = rt.pivot();
    float& s = axis == 0 ? size.x : size.y;
    float& a = axis == 0 ? at.x : at.y;
    const float p = axis == 0 ? pivot.x : pivot.y;
    const float offset = value - (a + s * (1 - p));
    s += offset;
    a += offset * p;
    rt.SetSizeDelta(size);
    rt.SetAnchoredPosition(at);
}

}  // namespace

void SetLeft(::Platform::RectTransform& rt, float left) { SetOffsetMin(rt, 0, left); }
// Right and top are measured inwards, hence the sign: 10 puts the edge at -10.
void SetRight(::Platform::RectTransform& rt, float right) { SetOffsetMax(rt, 0, -right); }
void SetTop(::Platform::RectTransform& rt, float top) { SetOffsetMax(rt, 1, -top); }
void SetBottom(::Platform::RectTransform& rt, float bottom) { SetOffsetMin(rt, 1, bottom); }

}  // namespace Core::Utils::RectTransformExtensions
