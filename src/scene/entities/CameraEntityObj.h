#pragma once
// The view of the photo camera guests have their photo taken at.

#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class CameraEntityObj : public CommonEntityObj {};

}  // namespace World::Hotel::Entities
