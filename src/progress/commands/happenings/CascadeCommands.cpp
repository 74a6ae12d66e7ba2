/*
 * Each command here writes one field of the cascade state inside the event's player record. They
 * all reach that state through CascadeOf, from the live event they were built with, so none of
 * them looks at the app. Values are stored as given: range checks are the caller's job.
 */
#include "progress/commands/happenings/CascadeCommands.h"

#include "data/player/happenings/PlayerHappening.h"
#include "foundation/core/log/Errors.h"
#include "progress/commands/ArgText.h"

namespace Core::Commands::Happenings {
namespace {

// The live event is const, but its state is a pointer, so the record behind it can still be
// changed.
Model::Players::SubStates::PlayerHappeningCascadeState& CascadeOf(const Model::Happenings::ActiveHappening& ah) {
    if (!ah.state) throw Core::Utils::NullReferenceError("The cascade has no player record");
    return ah.state->cascade;
}

}  // namespace

// Appends, so rewards of several slots wait in the order they were filled until
// ClearCascadeRewardsCommand empties the list.
void AddCascadeRewardCommand::Execute(Core::App&) { CascadeOf(ah).notAppliedCascadeRewards.push_back(reward); }

void ClearCascadeRewardsCommand::Execute(Core::App&) { CascadeOf(ah).notAppliedCascadeRewards.clear(); }

void SetCascadeCurrentSlotId::Execute(Core::App&) { CascadeOf(ah).currentSlotId = currentSlotId; }

std::vector<Command::Arg> SetCascadeCurrentSlotId::Args() const {
    return {{"currentSlotId ", ArgText::Of(currentSlotId)}};
}

// Overwrites the last count rather than adding to it.
void SetCascadeLastCollectedTargetCountCommand::Execute(Core::App&) {
    CascadeOf(ah).lastCollectedTargetCount = collectedTargetCount;
}

std::vector<Command::Arg> SetCascadeLastCollectedTargetCountCommand::Args() const {
    return {{"collectedTargetCount ", ArgText::Of(collectedTargetCount)}};
}

void SetCascadeLastSavedTargetCountCommand::Execute(Core::App&) { CascadeOf(ah).lastSavedTargetCount = savedTargetCount; }

std::vector<Command::Arg> SetCascadeLastSavedTargetCountCommand::Args() const {
    return {{"savedTargetCount ", ArgText::Of(savedTargetCount)}};
}

void SetCascadeStartPopupLastShownDateCommand::Execute(Core::App&) {
    CascadeOf(ah).lastStartPopupShownDate = timeShown;
}

std::vector<Command::Arg> SetCascadeStartPopupLastShownDateCommand::Args() const {
    return {{"ah", "Model.Happenings.ActiveHappening"}, {"timeShown", ArgText::Of(timeShown)}};
}

}  // namespace Core::Commands::Happenings
