/*
 * Connects a SkeletonPlayer to the scene object's life: Awake sets it up, Update advances it by
 * the frame time, and CollectDraws turns its posed skeleton into draw items. An animator's clips
 * are handed to the same player.
 */
#include "platform/animation/SkeletonAnimation.h"

#include "platform/animation/SkeletonDraws.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace Platform {

SkeletonAnimation::SkeletonAnimation(std::shared_ptr<const SkeletonData> data, std::string initialSkin) {
    player.skeletonData = std::move(data);
    player.initialSkinName = std::move(initialSkin);
}

void SkeletonAnimation::Awake() {
    // Data given in the constructor wins over the asset path, while a non-empty authored skin
    // replaces the constructor's skin.
    if (!player.skeletonData && !skeletonDataAsset.empty()) player.skeletonData = SkeletonData::Load(skeletonDataAsset);
    if (!initialSkinName.empty()) player.initialSkinName = initialSkinName;
    // With neither data nor an asset path, nothing is prepared and no animation starts.
    if (!player.skeletonData) return;
    player.Prepare();
    if (!animationName.empty()) player.SetAnimation(0, animationName, loop);
}

void SkeletonAnimation::Update() { player.Advance(Time::deltaTime()); }

void SkeletonAnimation::ApplyAnimatorClip(const std::string& clip, float time, bool loop) {
    player.DriveByAnimator(clip, time, loop);
}

void SkeletonAnimation::CollectDraws(std::vector<DrawItem>& out) const {
    const Skeleton* posed = player.prepared();
    if (!posed) return;
    // Carries the sorting and material settings that apply to the whole skeleton.
    DrawItem base;
    base.sortingLayer = sortingLayer;
    base.sortingOrder = sortingOrder;
    base.material = customMaterialOverride;
    AppendSkeletonDraws(*posed, transform(), base, nullptr, out);
}

}  // namespace Platform
