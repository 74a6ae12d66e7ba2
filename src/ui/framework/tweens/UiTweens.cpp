/*
 * Builds tweens from a getter, a setter, an end value and a duration, and hands them to the main
 * tween manager. Each getter and setter holds a Ref to its target and checks it on every call, so
 * a tween can outlive its target.
 */
#include "ui/framework/tweens/UiTweens.h"

#include "platform/scene/Ref.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"

namespace Core::UI::Tweens {

Platform::Tween FadeGroup(Platform::CanvasGroup& group, float to, float duration) {
    // Captured by value in both functions below; once the group is gone the getter gives 0 and the
    // setter writes nothing.
    Platform::Ref<Platform::CanvasGroup> target(&group);
    return Platform::TweenManager::Main().To<float>(
        [target] { return target ? target->alpha : 0.0f; },
        [target](float value) {
            if (target) target->alpha = value;
        },
        to, duration);
}

Platform::Tween Tint(Platform::Image& image, Platform::Color to, float duration) {
    Platform::Ref<Platform::Image> target(&image);
    return Platform::TweenManager::Main().To<Platform::Color>(
        [target] { return target ? target->color : Platform::Color{}; },
        [target](Platform::Color value) {
            if (target) target->color = value;
        },
        to, duration);
}

// Sets the whole scale vector: to 1.2 ends at (1.2, 1.2, 1), whatever z was before.
Platform::Tween ScaleTo(Platform::Transform& transform, float to, float duration) {
    Platform::Ref<Platform::Transform> target(&transform);
    return Platform::TweenManager::Main().To<Platform::Vector3>(
        [target] { return target ? target->localScale() : Platform::Vector3{}; },
        [target](Platform::Vector3 value) {
            if (target) target->SetLocalScale(value);
        },
        Platform::Vector3{to, to, 1}, duration);
}

}  // namespace Core::UI::Tweens
