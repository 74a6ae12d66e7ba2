#pragma once
// Scene-file names of the animation components: "Animator" (controllerAsset, speed),
// "SkeletonAnimation" (skeletonDataAsset, initialSkinName, animationName, loop,
// timeScale, sortingLayer, sortingOrder), "ObjectClipPlayer" (clipsAsset).

namespace Platform {

class ComponentRegistry;

void RegisterAnimationComponents(ComponentRegistry& registry);

}  // namespace Platform
