/*
 * Feeds a SkeletonPlayer from the component's life cycle: Awake builds it, Update advances its
 * tracks, and CollectDraws reads the pose and turns it into quads.
 */
#include "platform/animation/SkeletonGraphic.h"

#include "platform/animation/SkeletonDraws.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Time.h"

namespace Platform {

SkeletonGraphic::SkeletonGraphic(std::shared_ptr<const SkeletonData> data, std::string initialSkin) {
    player.skeletonData = std::move(data);
    player.initialSkinName = std::move(initialSkin);
}

void SkeletonGraphic::Awake() {
    // Build throws without data, so such a graphic stays unprepared, and Update and CollectDraws
    // then do nothing.
    if (player.skeletonData) player.Prepare();
}

void SkeletonGraphic::Update() { player.Advance(Time::deltaTime()); }

void SkeletonGraphic::CollectDraws(std::vector<DrawItem>& out) const {
    // Reading the skeleton here is what works out a pending pose.
    const Skeleton* posed = player.prepared();
    if (!posed) return;
    DrawItem base;
    base.sortingLayer = sortingLayer;
    base.sortingOrder = sortingOrder;
    base.material = material;
    AppendSkeletonDraws(*posed, transform(), base, overrideTexture, out);
}

}  // namespace Platform
