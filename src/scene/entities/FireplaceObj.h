#pragma once
// The view of a fireplace where frozen guests warm up: it burns while it works and
// shows the fire's time left on its fire timer.

#include <optional>

#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class FireplaceObj : public CommonEntityObj {
public:
    Platform::Ref<Platform::Transform> fireTimerContainer;
    // The duration of the fire timer shown now, in seconds; none without one.
    std::optional<float> fireTimer;

    void CreateFireTimer(float duration) { fireTimer = duration; }
    void DestroyFireTimerIfAny() { fireTimer.reset(); }
    void ResetState() override {
        SetWorking(false);
        DestroyFireTimerIfAny();
    }
};

}  // namespace World::Hotel::Entities
