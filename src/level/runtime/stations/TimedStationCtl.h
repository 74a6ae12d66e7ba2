#pragma once
// A Zidudi station that works for a while after each use: the fireplace burns,
// the sleep capsule button powers the capsules. A use while working restarts the
// full time. The station keeps one running routine: a reset stops the work (the
// routine notices it at its next frame), and a use before then carries on with the
// same routine instead of starting a second one that would spend the time twice.

#include "level/runtime/stations/AutoplayStation.h"
#include "level/runtime/stations/HeroEntityCtl.h"

namespace Model::Game::Entities {

class TimedStationCtl : public ZidudiEntityCtl, public AutoplayStation {
public:
    TimedStationCtl(Game& game, Model::Director::EntityId entityId, float activeTime, float interactTime);

    const float activeTime;
    bool active = false;
    float remainActiveTime = 0;
    // How many work routines run now: 0 or 1.
    int32_t routines = 0;

    void Reset() override;
    float interactTime() const override { return interactTime_; }
    void PostInteract() override;
    // Autoplay uses the station, without what a use costs, whenever it is idle.
    void AutoplayActivate() override;

protected:
    virtual void OnUse() {}
    virtual void OnWorkStart() {}
    virtual void OnWork(float seconds) = 0;
    virtual void OnWorkEnd() {}

private:
    float interactTime_;

    void Activate();
    Platform::Task<void> Work();
};

}  // namespace Model::Game::Entities
