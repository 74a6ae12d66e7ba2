#pragma once
// One place of an authored queue: its own position, the facing and the pose of
// the guest there.

#include "platform/scene/Component.h"
#include "scene/characters/GuestPose.h"
#include "scene/core/Direction2D.h"

namespace World::Hotel::Queue {

class GuestQueueStepInfo : public Platform::Component {
public:
    World::Core::Direction2D dir = World::Core::Direction2D::left;
    Characters::GuestPose pose = Characters::GuestPose::standing;
};

}  // namespace World::Hotel::Queue
