#pragma once
// The view of a show stage; Zidudi steps out in front of it to start a show.

#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class ShowObj : public CommonEntityObj {
public:
    Platform::Ref<Platform::Transform> stepOutPoint;
};

}  // namespace World::Hotel::Entities
