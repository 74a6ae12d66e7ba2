#pragma once
// The view of a conveyor oven: Zev loads items at its stand point, and they come
// out done at the storage at its other end.

#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class ConveyorObj : public CommonEntityObj {};

}  // namespace World::Hotel::Entities
