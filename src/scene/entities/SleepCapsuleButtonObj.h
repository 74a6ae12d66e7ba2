#pragma once
// The view of the button Zidudi presses to power the sleep capsules for a while: the
// button and its cable light up while it works, and its halftone timer dissolves over
// the power time.

#include "scene/entities/CommonEntityObj.h"

namespace Model::Game {
class Game;
}

namespace View::SceneUI::Timers {
class UberHalftoneTimer;
}

namespace World::Hotel::Entities {

class SleepCapsuleButtonObj : public CommonEntityObj {
public:
    Platform::Ref<View::SceneUI::Timers::UberHalftoneTimer> workingTimer;  // may be empty: no timer shown
    Platform::Ref<Platform::GameObject> buttonOn, buttonOff, cableOn, cableOff;

    void SetWorking(bool value) override;
    // Shows the timer bound to the level, with no power time yet.
    void InitAndShowWorkingTimer(Model::Game::Game* game);
    // The timer starts again from the full power time.
    void SetupWorkingTimer(float duration);
    void HideWorkingTimer();
    void ResetState() override {
        SetWorking(false);
        HideWorkingTimer();
    }
};

}  // namespace World::Hotel::Entities
