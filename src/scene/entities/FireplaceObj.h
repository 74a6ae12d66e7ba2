#pragma once
// The view of a fireplace where frozen guests warm up: it burns while it works and
// shows the fire's time left on its fire timer.

#include "scene/entities/CommonEntityObj.h"
#include "scene/entities/StationTimer.h"

namespace World::Hotel::Entities {

class FireplaceObj : public CommonEntityObj {
public:
    Platform::Ref<Platform::Transform> fireTimerContainer;
    StationTimer fireTimer;

    void CreateFireTimer(Model::Game::Game* game, float duration) {
        fireTimer.Create(View::SceneUI::Timers::SimpleTimer::CreateFireTimer, game, fireTimerContainer.Get(), duration);
    }
    void DestroyFireTimerIfAny() { fireTimer.DestroyIfAny(); }
    void ResetState() override {
        SetWorking(false);
        DestroyFireTimerIfAny();
    }
};

}  // namespace World::Hotel::Entities
