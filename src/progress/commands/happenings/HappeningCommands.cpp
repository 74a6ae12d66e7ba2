#include "data/player/PlayerHappening.h"
#include "events/HappeningModule.h"
#include "foundation/core/Errors.h"
#include "foundation/core/ServerTime.h"
#include "progress/commands/ArgText.h"
#include "progress/commands/happenings/CascadeCommands.h"
#include "progress/commands/happenings/SeasonPassCommands.h"
#include "shell/App.h"

namespace Core::Commands::Happenings {

void SetLastBoughtSeasonPassOfferProductIdCommand::Execute(Core::App& app) {
    if (!app.happeningModule) return;
    auto seasonPass = app.happeningModule->GetFirstActiveEventMetaByType(
        Model::Happenings::HappeningType::seasonPass, Core::Utils::ServerTime::GetTimeUnixSeconds());
    if (!seasonPass || !seasonPass->state) return;
    seasonPass->state->seasonPass.values.lastBoughtOfferPackProductId = productId;
}

void SetCascadeLastCollectedTargetCountCommand::Execute(Core::App& app) {
    (void)app;
    if (!activeHappening.state) throw Core::Utils::NullReferenceError("The cascade has no player record");
    activeHappening.state->cascade.values.lastCollectedTargetCount = count;
}

std::vector<Command::Arg> SetCascadeLastCollectedTargetCountCommand::Args() const {
    return {{"happeningId", ArgText::Of(activeHappening.meta ? activeHappening.meta->id : 0)},
            {"count", ArgText::Of(count)}};
}

}  // namespace Core::Commands::Happenings
