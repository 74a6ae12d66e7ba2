#pragma once
// The view of the photo camera guests have their photo taken at: it works while
// Zidudi takes a photo and flashes when the photo is taken; its animator hears the
// tier, "working" and "flash".

#include <cstdint>
#include <vector>

#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class CameraEntityObj : public CommonEntityObj {
public:
    std::vector<Platform::Ref<Platform::Animator>> objectAnimators;
    // How many photos were flashed.
    int32_t flashes = 0;

    void SetTier(int tier) override;
    void SetWorking(bool value) override;
    void PlayFlashAnim();
};

}  // namespace World::Hotel::Entities
