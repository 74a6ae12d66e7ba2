#pragma once
// The interface's small tweens on the main tween manager: a canvas group's fade, an
// image's tint, a uniform scale. A target gone before its tween ends is left alone.

#include "platform/math/Color.h"
#include "platform/tween/Tween.h"

namespace Platform {
class CanvasGroup;
class Image;
class Transform;
}  // namespace Platform

namespace Core::UI::Tweens {

Platform::Tween FadeGroup(Platform::CanvasGroup& group, float to, float duration);
Platform::Tween Tint(Platform::Image& image, Platform::Color to, float duration);
// x and y to `to`, z to 1.
Platform::Tween ScaleTo(Platform::Transform& transform, float to, float duration);

}  // namespace Core::UI::Tweens
