#include "level/runtime/stations/TimedStationCtl.h"

#include <algorithm>

#include "level/runtime/game/Game.h"
#include "platform/async/Waits.h"
#include "platform/time/Time.h"

namespace Model::Game::Entities {

TimedStationCtl::TimedStationCtl(Game& game, Model::Director::EntityId entityId, float activeTime, float interactTime)
    : ZidudiEntityCtl(game, entityId), activeTime(activeTime), interactTime_(interactTime) {}

void TimedStationCtl::Reset() {
    active = false;
    remainActiveTime = 0;
    if (view) view->ResetState();
}

void TimedStationCtl::PostInteract() { Activate(); }

void TimedStationCtl::AutoplayActivate() {
    if (!active) Activate();
}

void TimedStationCtl::Activate() {
    OnUse();
    remainActiveTime = activeTime;
    if (active) return;
    active = true;
    if (routines == 0) Work().Forget(Platform::CancelReport::ignore);
}

Platform::Task<void> TimedStationCtl::Work() {
    const Platform::CancellationToken token = game.RoutineToken();
    ++routines;
    // The station may go before the routine's frame does (the level's objects are
    // destroyed first, then the waits end): the count is given back only to a station
    // that is still there.
    struct Count {
        Platform::Ref<TimedStationCtl> station;
        ~Count() {
            if (station) --station->routines;
        }
    } count{Platform::Ref<TimedStationCtl>(this)};
    OnWorkStart();
    ShowWorking(true);
    while (remainActiveTime > 0) {
        co_await Platform::NextFrame(token);
        if (paused()) continue;
        const float d = std::min(remainActiveTime, Platform::Time::deltaTime());
        remainActiveTime -= d;
        OnWork(d);
    }
    remainActiveTime = 0;
    active = false;
    ShowWorking(false);
    OnWorkEnd();
}

}  // namespace Model::Game::Entities
