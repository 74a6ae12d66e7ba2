#pragma once
// Groups a cooking table with the storage it cooks into, so that a hotel reaches
// both through one reference. Not a station itself.

#include "platform/scene/Component.h"
#include "scene/entities/CommonEntityObj.h"
#include "scene/entities/FactoryObj.h"

namespace World::Hotel::Entities {

class SnackRackObj : public Platform::Component {
public:
    Platform::Ref<CommonEntityObj> table;
    Platform::Ref<FactoryObj> storage;
};

}  // namespace World::Hotel::Entities
