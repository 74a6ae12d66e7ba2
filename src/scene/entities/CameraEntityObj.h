#pragma once
// The view of the photo camera guests have their photo taken at: it works while
// Zidudi takes a photo and flashes when the photo is taken.

#include <cstdint>

#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class CameraEntityObj : public CommonEntityObj {
public:
    // How many photos were flashed.
    int32_t flashes = 0;

    void PlayFlashAnim() { ++flashes; }
};

}  // namespace World::Hotel::Entities
