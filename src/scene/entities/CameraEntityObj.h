#pragma once
// The view of the photo camera guests have their photo taken at: its animator
// hears the tier, "working" while a photo is posed and "flash" when it is taken.

#include <vector>

#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class CameraEntityObj : public CommonEntityObj {
public:
    std::vector<Platform::Ref<Platform::Animator>> objectAnimators;

    void SetTier(int tier) override;
    void SetWorking(bool working) override;
    void PlayFlashAnim();
};

}  // namespace World::Hotel::Entities
