#pragma once
// The view of the button Zidudi presses to power the sleep capsules for a while:
// lit while it works, with a timer of the power time left.

#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class SleepCapsuleButtonObj : public CommonEntityObj {
public:
    // Shown now: the working timer and the power time it runs down from, in seconds.
    bool workingTimerShown = false;
    float workingTimerDuration = 0;

    void InitAndShowWorkingTimer() {
        workingTimerShown = true;
        workingTimerDuration = 0;
    }
    void SetupWorkingTimer(float duration) { workingTimerDuration = duration; }
    void HideWorkingTimer() { workingTimerShown = false; }
    void ResetState() {
        SetWorking(false);
        HideWorkingTimer();
    }
};

}  // namespace World::Hotel::Entities
