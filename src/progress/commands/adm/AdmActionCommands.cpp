/*
 * Each command finds its part of the player record and passes it by reference to the stored
 * action, so the action's changes land directly in the player. An empty action does nothing.
 */
#include "progress/commands/adm/AdmActionCommands.h"

#include "data/player/Player.h"
#include "foundation/core/log/Errors.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/ArgText.h"

namespace Core::Commands::Adm {

void AdmItemsCommand::Execute(Core::App& app) {
    if (action) action(PlayerOf(app));
}

void AdmFakeMarathonCommand::Execute(Core::App& app) {
    if (action) action(PlayerOf(app).marathons);
}

void AdmPlayerHappeningCommand::Execute(Core::App& app) {
    auto record = PlayerOf(app).happenings.GetOrNull(happeningId);
    // Thrown before the action is looked at, so a missing record fails even with an empty action.
    if (!record) throw Core::Utils::KeyNotFoundError("No live event record " + ArgText::Of(happeningId));
    if (action) action(*record);
}

std::vector<Command::Arg> AdmPlayerHappeningCommand::Args() const {
    return {{"happeningId", ArgText::Of(happeningId)}};
}

}  // namespace Core::Commands::Adm
