#include "scene/characters/BoneFollower.h"

#include "platform/animation/SkeletonAnimation.h"
#include "platform/scene/GameObject.h"

namespace World::Hotel::Characters {

bool BoneFollower::Follow() {
    if (!skeleton || !skeleton->player.skeletonData) return false;
    const Platform::Skeleton& posed = skeleton->posedBones();
    if (boneIndex < 0 || boneIndex >= int(posed.bones().size()) || posed.bones()[size_t(boneIndex)].data->name != bone)
        boneIndex = posed.data().FindBone(bone);
    if (boneIndex < 0) return false;
    const Platform::Vector2 local = posed.bones()[size_t(boneIndex)].LocalToSkeleton(offset);
    Platform::Vector3 world = skeleton->transform().TransformPoint(Platform::Vector3{local.x, local.y, 0});
    world.z = transform().position().z;
    transform().SetPosition(world);
    return true;
}

}  // namespace World::Hotel::Characters
