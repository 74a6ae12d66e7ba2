#pragma once
// The view of the button Zidudi presses to power the sleep capsules for a while: the
// button and its cable light up while it works, with a timer of the power time left.

#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class SleepCapsuleButtonObj : public CommonEntityObj {
public:
    Platform::Ref<Platform::GameObject> buttonOn, buttonOff, cableOn, cableOff;
    // Shown now: the working timer and the power time it runs down from, in seconds.
    bool workingTimerShown = false;
    float workingTimerDuration = 0;

    void SetWorking(bool value) override {
        CommonEntityObj::SetWorking(value);
        for (auto* on : {buttonOn.Get(), cableOn.Get()})
            if (on) on->SetActive(value);
        for (auto* off : {buttonOff.Get(), cableOff.Get()})
            if (off) off->SetActive(!value);
    }
    void InitAndShowWorkingTimer() {
        workingTimerShown = true;
        workingTimerDuration = 0;
    }
    void SetupWorkingTimer(float duration) { workingTimerDuration = duration; }
    void HideWorkingTimer() { workingTimerShown = false; }
    void ResetState() override {
        SetWorking(false);
        HideWorkingTimer();
    }
};

}  // namespace World::Hotel::Entities
