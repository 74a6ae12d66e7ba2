#pragma once
// What the routines of one run of the chain may do, set for each run by why it runs
// (UpdateContext) and read and cleared by the routines: whether the upgrades popup,
// the rate-us request and the notification request may open by themselves.

#include "common/AppRoutines.h"

namespace Core::AppModule {
class PlayerShortcuts;
}
namespace Core::AppModule::AbTest {
class AbTestModule;
}

namespace Core::AppModule::Routines {

class RoutinesFlags {
public:
    bool openUpgradesPopup = false;
    // Set from outside (a popup that sent the player to the upgrades already) to keep
    // the upgrades popup shut in the next run; the upgrades routine clears it.
    bool openUpgradesPopupSkipNextTime = false;
    bool canTryOpenRateUsPopup = false;
    bool canTryRequestNotificationAuthorization = false;
    // The lessons opened by the hotel view were tried since the last run of the chain.
    bool triedStartTutorialFromNonPeriodicalUpdate = false;

    // Never changes openUpgradesPopupSkipNextTime. The A/B cohorts decide nothing here.
    void UpdateContext(const PlayerShortcuts& shortcuts, const AbTest::AbTestModule* abTest,
                       AppRoutinesContext context);
};

}  // namespace Core::AppModule::Routines
