/*
 * Clears the saved state of the ad reel in the player, then tells the running controller.
 */
#include "progress/commands/adm/AdmAdvReelResetCommand.h"

#include "common/App.h"
#include "common/AppRoutines.h"
#include "data/player/Player.h"
#include "progress/commands/AppAccess.h"

namespace Core::Commands::Adm {

void AdmAdvReelResetCommand::Execute(Core::App& app) {
    auto& reel = PlayerOf(app).advReel;
    reel.lastActivation.reset();
    reel.lastCooldown.reset();
    reel.currentSlotId = 0;
    reel.isPopupOnceShown = false;
    reel.itemId = {};
    reel.itemCount = {};
    reel.rewardsReceived = 0;
    reel.rewardsApplied = 0;
    // The routines may not exist, in which case only the record is reset. The controller is told
    // last, when the record already holds its new state.
    if (app.appRoutines) app.appRoutines->SetAdvReelInactive();
}

}  // namespace Core::Commands::Adm
