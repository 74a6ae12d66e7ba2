/*
 * Replaces the score of the marathon that GetOrAddActive returns; the old score is not added to.
 */
#include "progress/commands/adm/AdmSetMarathonScoreCommand.h"

#include "data/player/Player.h"
#include "progress/commands/AppAccess.h"

namespace Core::Commands::Adm {

void AdmSetMarathonScoreCommand::Execute(Core::App& app) {
    PlayerOf(app).marathons.GetOrAddActive(happeningId).score = score;
}

}  // namespace Core::Commands::Adm
