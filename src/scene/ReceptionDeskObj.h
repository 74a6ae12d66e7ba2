#pragma once
// The reception desk: where Zidudi stands to check guests in and out.

#include "platform/scene/Component.h"
#include "platform/scene/Transform.h"
#include "scene/core/Direction2D.h"

namespace World::Hotel {

class ReceptionDeskObj : public Platform::Component {
public:
    Platform::Ref<Platform::Transform> zidudiCheckInPoint;
    World::Core::Direction2D zidudiCheckInDir = World::Core::Direction2D::right;
    Platform::Ref<Platform::Transform> zidudiCheckOutPoint;
};

}  // namespace World::Hotel
