#include "common/App.h"
#include "data/player/happenings/PlayerHappening.h"
#include "events/EventsHappenings.h"
#include "events/HappeningModule.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"
#include "foundation/events/GameEvents.h"
#include "progress/commands/ArgText.h"
#include "progress/commands/happenings/CascadeCommands.h"
#include "progress/commands/happenings/SeasonPassCommands.h"

namespace Core::Commands::Happenings {

void GiveGoldenTicket(Core::App& app, Model::Players::SubStates::PlayerHappeningSeasonPassState& state) {
    state.SetGoldenTicket(app, true);
    Model::GameEvents::GameEvents<Model::GameEvents::Events::SeasonPassStateChangeEvent>::Fire(
        Model::GameEvents::Events::SeasonPassStateChangeEvent(state));
}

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
