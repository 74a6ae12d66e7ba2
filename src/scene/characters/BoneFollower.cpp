/*
 * Carries a point from bone space through skeleton space to world space and moves the object
 * there. The enable and late-update hooks run that step only while drawn looks are updated. A late
 * update that finds them off stops further late updates, and here only Awake or OnEnable turns
 * them on again.
 */
#include "scene/characters/BoneFollower.h"

#include "platform/animation/SkeletonAnimation.h"
#include "platform/render/DrawnLooks.h"
#include "platform/scene/GameObject.h"

namespace World::Hotel::Characters {

void BoneFollower::Awake() { SetLateUpdates(Platform::DrawnLooks::updated()); }

void BoneFollower::OnEnable() {
    SetLateUpdates(Platform::DrawnLooks::updated());
    if (Platform::DrawnLooks::updated()) Follow();
}

void BoneFollower::LateUpdate() {
    if (Platform::DrawnLooks::updated()) Follow();
    else SetLateUpdates(false);
}

bool BoneFollower::Follow() {
    if (!skeleton || !skeleton->player.skeletonData) return false;
    const Platform::SkeletonData& data = skeleton->player.preparedData();
    // The kept index is a cache: out of range or under another name, it is searched again, so
    // changing `bone` or the skeleton's data is picked up.
    if (boneIndex < 0 || boneIndex >= int(data.bones.size()) || data.bones[size_t(boneIndex)].name != bone)
        boneIndex = data.FindBone(bone);
    if (boneIndex < 0) return false;
    const Platform::Vector2 local = skeleton->player.PosedBone(boneIndex).LocalToSkeleton(offset);
    Platform::Vector3 world = skeleton->transform().TransformPoint(Platform::Vector3{local.x, local.y, 0});
    world.z = transform().position().z;
    transform().SetPosition(world);
    return true;
}

}  // namespace World::Hotel::Characters
