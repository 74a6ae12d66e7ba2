/*
 * Tells the component registry which scene-file fields each animation component takes: plain
 * members are bound by pointer, the speeds go through their setters, and a state table is first
 * parsed into a controller object.
 */
#include "platform/animation/AnimationComponents.h"

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/animation/ObjectClipPlayer.h"
#include "platform/animation/SkeletonAnimation.h"
#include "platform/scene/ComponentSetter.h"

namespace Platform {

void RegisterAnimationComponents(ComponentRegistry& registry) {
    // Bound through the setter and not to the member, because SetSpeed settles the updates left
    // out during a hold before the speed changes.
    auto [speedInfo, speedBinder] = SetterField<Animator, float>("speed", &Animator::SetSpeed);
    // The state table written in the file itself.
    SceneFieldInfo controllerInfo;
    controllerInfo.name = "controller";
    controllerInfo.check = [](const SceneFileValue& v) { (void)AnimatorController::FromSceneValue(v); };
    // Each component gets a controller of its own, even from equal tables, so animators bound this
    // way do not share a Layout, which is looked up by the controller's address.
    SceneFieldBinder controllerBinder = [](Component& c, const SceneFileValue& v, SceneFileBindContext&) {
        dynamic_cast<Animator&>(c).SetController(
            std::make_shared<const AnimatorController>(AnimatorController::FromSceneValue(v)));
    };
    registry.Add<Animator>("Animator")
        .Field("controllerAsset", &Animator::controllerAsset)
        .Bind(std::move(controllerInfo), std::move(controllerBinder))
        .Bind(speedInfo, speedBinder);

    auto [scaleInfo, scaleBinder] = SetterField<SkeletonAnimation, float>("timeScale", &SkeletonAnimation::SetTimeScale);
    registry.Add<SkeletonAnimation>("SkeletonAnimation")
        .Field("skeletonDataAsset", &SkeletonAnimation::skeletonDataAsset)
        .Field("initialSkinName", &SkeletonAnimation::initialSkinName)
        .Field("animationName", &SkeletonAnimation::animationName)
        .Field("loop", &SkeletonAnimation::loop)
        .Field("sortingLayer", &SkeletonAnimation::sortingLayer)
        .Field("sortingOrder", &SkeletonAnimation::sortingOrder)
        .Bind(scaleInfo, scaleBinder);
    registry.Add<ObjectClipPlayer>("ObjectClipPlayer").Field("clipsAsset", &ObjectClipPlayer::clipsAsset);
}

}  // namespace Platform
