#pragma once
// The show and hide animations every wrapped tooltip plays, and its auto-hide timer:
// tweens and timed calls registered with the tooltip's object, so they end with it.

#include <functional>

namespace Platform {
class GameObject;
class Transform;
}  // namespace Platform

namespace Core::UI::Pref::TooltipAnimations {

inline constexpr float scaleTweenDuration = 0.25f;
inline constexpr float rootTargetScale = 1;

// Activates the object, then scales `target` from 0 to 1 (out-back) and calls back.
void ScaleShow(Platform::GameObject& object, Platform::Transform& target, std::function<void()> onComplete);
// Scales `target` to 0 (linear), deactivates the object and calls back.
void ScaleHide(Platform::GameObject& object, Platform::Transform& target, std::function<void()> onComplete);
// Calls `action` after `seconds` of scaled game time, unless the object is gone.
void After(Platform::GameObject& object, float seconds, std::function<void()> action);

}  // namespace Core::UI::Pref::TooltipAnimations
