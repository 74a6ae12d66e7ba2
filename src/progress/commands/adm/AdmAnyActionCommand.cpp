/*
 * Validate requires both the action and the player, and Execute uses both unchecked, so Validate
 * must pass first.
 */
#include "progress/commands/adm/AdmAnyActionCommand.h"

#include "common/App.h"
#include "data/player/Player.h"

namespace Core::Commands::Adm {

bool AdmAnyActionCommand::Validate(Core::App& app) const { return action && app.player(); }

void AdmAnyActionCommand::Execute(Core::App& app) { action(*app.player()); }

}  // namespace Core::Commands::Adm
