#pragma once
// The chain of routines the game runs in the hotel view (gifts, the next hotel, upgrade
// deliveries, the daily bonus, rate-us, achievements, the live events), as the screens
// and the main controller start it (App::appRoutines). The shell's AppRoutinesImpl
// runs it.

#include <cstdint>

#include "platform/async/Task.h"

namespace Core::AppModule::Routines {

// Why the chain runs.
enum class AppRoutinesContext : int32_t {
    appStarted = 0,
    playerSwitchHotel = 1,
    achievementInspectPressed = 2,
    levelWin = 3,
    levelLose = 4,
    periodicallyUpdate = 5,
    admExit = 6,
};

class AppRoutines {
public:
    virtual ~AppRoutines() = default;

    // One run: the full chain, or the periodic pass for periodicallyUpdate.
    virtual Platform::Task<void> RunHotelViewRoutines(AppRoutinesContext context) = 0;
    // The hotel view's pass every 0.5 s; it waits for the run it starts.
    virtual Platform::Task<void> HotelViewPeriodicallyUpdate() = 0;
    virtual void StopPeriodicallyUpdate() = 0;
    virtual bool inRoutineChain() const = 0;
    // The routines of the current pass that have not started yet are skipped (a
    // routine or popup that moves the player on).
    virtual void BreakChain() = 0;
    // Inside a run: the pass breaks and one more pass follows. Outside: a warning.
    virtual void RestartCurrentChain() = 0;
};

}  // namespace Core::AppModule::Routines
