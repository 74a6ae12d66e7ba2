#pragma once
// Placing a rectangle transform by its edges: offsets are the distances of the
// rectangle's edges from its anchors.

namespace Platform {
class RectTransform;
}  // namespace Platform

namespace Core::Utils::RectTransformExtensions {

void SetLeft(::Platform::RectTransform& rt, float left);
void SetRight(::Platform::RectTransform& rt, float right);
void SetTop(::Platform::RectTransform& rt, float top);
void SetBottom(::Platform::RectTransform& rt, float bottom);

}  // namespace Core::Utils::RectTransformExtensions
