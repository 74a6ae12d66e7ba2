/*
 * Writes a computed activation time straight into the player record and changes nothing else
 * there.
 */
#include "progress/commands/adm/AdmWardrobeOfferResetCommand.h"

#include <chrono>

#include "data/player/Player.h"
#include "platform/time/Clock.h"
#include "progress/commands/AppAccess.h"

namespace Core::Commands::Adm {

void AdmWardrobeOfferResetCommand::Execute(Core::App& app) {
    using namespace std::chrono;
    const auto now = sys_time<milliseconds>(milliseconds(Platform::Clock::UtcNowMillis()));
    // Positive values shorten the elapsed pause: 60 gives an activation 2 h 59 min ago.
    PlayerOf(app).wardrobeOffer.lastActivation = now - hours(3) + std::chrono::seconds(seconds);
}

}  // namespace Core::Commands::Adm
