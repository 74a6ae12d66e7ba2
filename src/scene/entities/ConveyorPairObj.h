#pragma once
// Groups a conveyor oven with the storage its items come out at, so that a
// hotel reaches both through one reference. Not a station itself.

#include "platform/scene/Component.h"
#include "scene/entities/CommonEntityObj.h"
#include "scene/entities/ConveyorObj.h"

namespace World::Hotel::Entities {

class ConveyorPairObj : public Platform::Component {
public:
    Platform::Ref<ConveyorObj> oven;
    Platform::Ref<CommonEntityObj> storage;
};

}  // namespace World::Hotel::Entities
