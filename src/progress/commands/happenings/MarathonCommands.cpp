/*
 * Stores a marathon's results in the player record. The final league and king title go to an entry
 * kept per marathon kind, so they outlast the single event, while the finished mark goes to that
 * event's own record. Personal goals belong to the marathon the player has joined.
 */
#include "progress/commands/happenings/MarathonCommands.h"

#include "common/App.h"
#include "data/player/Player.h"
#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappening.h"
#include "data/player/happenings/PlayerMarathons.h"
#include "foundation/core/log/Errors.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/ArgText.h"

namespace Core::Commands::Happenings {

void MarathonFinishCommand::Execute(Core::App& app) {
    if (!meta || !meta->marathon) throw Core::Utils::ArgumentError("Not a marathon");
    Model::Players::Player& player = PlayerOf(app);
    auto record = player.happenings.GetOrNull(meta->id);
    if (!record) throw Core::Utils::NullReferenceError("The marathon has no player record");
    // Reached only after all checks, so a failed finish leaves neither a new entry nor a
    // half-written result.
    auto& persistent = player.marathons.GetOrAddPersistent(meta->marathon->kind);
    persistent.leagueNum = leagueNum;
    persistent.isKing = isKing;
    record->finished = true;
}

std::vector<Command::Arg> MarathonFinishCommand::Args() const {
    return {{"meta", meta ? meta->ToString() : std::string()}};
}

void MarathonPersonalGoalRewardedCommand::Execute(Core::App& app) {
    auto* active = PlayerOf(app).marathons.GetActive(marathonId);
    if (!active) throw Core::Utils::NullReferenceError("The player has not joined marathon " + std::to_string(marathonId));
    // Replaces the stored number: with 2 stored, a command carrying 3 leaves 3, not 5.
    active->personalGoalRewarded = personalGoalRewarded;
}

std::vector<Command::Arg> MarathonPersonalGoalRewardedCommand::Args() const {
    return {{"marathonId", ArgText::Of(marathonId)}, {"personalGoalRewarded", ArgText::Of(personalGoalRewarded)}};
}

}  // namespace Core::Commands::Happenings
