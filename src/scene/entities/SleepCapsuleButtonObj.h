#pragma once
// The view of the button Zidudi presses to power the sleep capsules for a while:
// the button and its cable light up while it works.

#include "scene/entities/CommonEntityObj.h"

namespace World::Hotel::Entities {

class SleepCapsuleButtonObj : public CommonEntityObj {
public:
    Platform::Ref<Platform::GameObject> buttonOn, buttonOff, cableOn, cableOff;

    void SetWorking(bool working) override {
        CommonEntityObj::SetWorking(working);
        for (auto* on : {buttonOn.Get(), cableOn.Get()})
            if (on) on->SetActive(working);
        for (auto* off : {buttonOff.Get(), cableOff.Get()})
            if (off) off->SetActive(!working);
    }
};

}  // namespace World::Hotel::Entities
