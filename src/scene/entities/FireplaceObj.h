#pragma once
// The view of a fireplace where frozen guests warm up; its fire burns while it works.

#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class FireplaceObj : public CommonEntityObj {
public:
    Platform::Ref<Platform::Transform> fireTimerContainer;
};

}  // namespace World::Hotel::Entities
