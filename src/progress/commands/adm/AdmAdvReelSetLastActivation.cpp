/*
 * Overwrites the dates that the ad reel already has with the given one.
 */
#include "progress/commands/adm/AdmAdvReelSetLastActivation.h"

#include "data/player/Player.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/ArgText.h"

namespace Core::Commands::Adm {

void AdmAdvReelSetLastActivation::Execute(Core::App& app) {
    auto& reel = PlayerOf(app).advReel;
    // Each date is tested on its own, so a reel with an activation but no pause gets only its
    // activation moved.
    if (reel.lastActivation) reel.lastActivation = offset;
    if (reel.lastCooldown) reel.lastCooldown = offset;
}

std::vector<Command::Arg> AdmAdvReelSetLastActivation::Args() const { return {{"offset", ArgText::Of(offset)}}; }

}  // namespace Core::Commands::Adm
