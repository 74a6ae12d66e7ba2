#pragma once
// The view of a fireplace where frozen guests warm up.

#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class FireplaceObj : public CommonEntityObj {};

}  // namespace World::Hotel::Entities
