/*
 * Removes two separate entries kept under the same id, one in the live-event records and one in
 * the marathons.
 */
#include "progress/commands/adm/AdmRemoveHappeningCommand.h"

#include "data/player/Player.h"
#include "progress/commands/AppAccess.h"

namespace Core::Commands::Adm {

void AdmRemoveHappeningCommand::Execute(Core::App& app) {
    auto& player = PlayerOf(app);
    player.happenings.Remove(happeningId);
    player.marathons.AdmRemoveActive(happeningId);
}

}  // namespace Core::Commands::Adm
