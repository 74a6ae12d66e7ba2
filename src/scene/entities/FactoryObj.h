#pragma once
// The view of a station that makes its items by itself and keeps them on slots.

#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class FactoryObj : public CommonEntityObj {};

}  // namespace World::Hotel::Entities
