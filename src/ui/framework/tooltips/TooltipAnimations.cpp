/*
 * Builds the scale animations and the delayed call as tween sequences registered with a game
 * object through TweenKeeper. The show and hide paths share ScaleTo and differ in easing and in
 * when the object is switched on or off.
 */
#include "ui/framework/tooltips/TooltipAnimations.h"

#include <utility>

#include "foundation/engine/TweenKeeper.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"
#include "platform/tween/TweenManager.h"

namespace Core::UI::Pref::TooltipAnimations {
namespace {

using Core::Utils::Engine::TweenKeeper;

Platform::Tween ScaleTo(Platform::Transform& target, float scale, Platform::Ease ease) {
    // The tween reads and writes through a Ref, so a step that comes after the target is destroyed
    // does nothing.
    Platform::Ref<Platform::Transform> ref(&target);
    auto tween = Platform::TweenManager::Main().To<Platform::Vector3>(
        [ref] { return ref ? ref->localScale() : Platform::Vector3{}; },
        [ref](Platform::Vector3 value) {
            if (ref) ref->SetLocalScale(value);
        },
        Platform::Vector3{scale, scale, scale}, scaleTweenDuration);
    tween.SetEase(ease);
    return tween;
}

}  // namespace

void ScaleShow(Platform::GameObject& object, Platform::Transform& target, std::function<void()> onComplete) {
    // Scale zero comes before activation; the other way round the object could be seen at its old
    // size before the tween's first step.
    target.SetLocalScale({0, 0, 0});
    object.SetActive(true);
    TweenKeeper::Sequence(object)
        .Append(ScaleTo(target, rootTargetScale, Platform::Ease::outBack))
        .AppendCallback([onComplete = std::move(onComplete)] {
            if (onComplete) onComplete();
        });
}

void ScaleHide(Platform::GameObject& object, Platform::Transform& target, std::function<void()> onComplete) {
    Platform::Ref<Platform::GameObject> ref(&object);
    TweenKeeper::Sequence(object)
        .Append(ScaleTo(target, 0, Platform::Ease::linear))
        .AppendCallback([ref, onComplete = std::move(onComplete)] {
            // The object is switched off before the callback, since the callback may destroy it,
            // as the closing of a tooltip does. The callback itself runs even if the object has
            // gone.
            if (ref) ref->SetActive(false);
            if (onComplete) onComplete();
        });
}

void After(Platform::GameObject& object, float seconds, std::function<void()> action) {
    TweenKeeper::Sequence(object).AppendInterval(seconds).AppendCallback(std::move(action));
}

}  // namespace Core::UI::Pref::TooltipAnimations
