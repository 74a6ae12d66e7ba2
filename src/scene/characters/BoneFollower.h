#pragma once
// Places its object on a bone of a skeleton animation each frame (after the pose):
// the point `offset` of the bone's own space, moved with the skeleton's object (so a
// flipped figure carries it along). Only the position follows; what hangs below stays
// upright (an item in a hand, a bag). The object's depth is left as it is. Only the
// renderer and the tutorial's highlights read the place: while drawn looks are not
// updated (Platform::DrawnLooks) it is left as it stands and the frames do not call it,
// so a skeleton nobody draws is not posed for it either.

#include <string>

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace Platform {
class SkeletonAnimation;
}

namespace World::Hotel::Characters {

class BoneFollower : public Platform::Component {
public:
    Platform::Ref<Platform::SkeletonAnimation> skeleton;
    std::string bone;
    Platform::Vector2 offset{0, 0};

    // Follows now; false when the skeleton or the bone is missing.
    bool Follow();

protected:
    void Awake() override;
    void OnEnable() override;
    void LateUpdate() override;

private:
    int boneIndex = -1;
};

}  // namespace World::Hotel::Characters
