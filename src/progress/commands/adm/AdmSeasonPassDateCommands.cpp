/*
 * Both commands change the event's state through the ActiveHappening they carry and do not use the
 * app. An event without state is left alone.
 */
#include "progress/commands/adm/AdmSeasonPassDateCommands.h"

#include "data/player/happenings/PlayerHappening.h"
#include "progress/commands/ArgText.h"

namespace Core::Commands::Adm {
namespace {

// The journal shows this fixed text for the event argument instead of the event's contents.
constexpr const char* activeHappeningText = "Model.Happenings.ActiveHappening";

// Stores the date in Unix milliseconds. An absent start stays absent, so the command cannot begin
// a period that never started.
void MoveIfSet(std::optional<int64_t>& start, const Core::Utils::DateTimeOffset& to) {
    if (start) start = to.unixMillis;
}

}  // namespace

void AdmSetDiscountLastStartCommand::Execute(Core::App&) {
    if (ah.state) MoveIfSet(ah.state->seasonPass.values.discountLastStartDate, newDateTimeOffset);
}

std::vector<Command::Arg> AdmSetDiscountLastStartCommand::Args() const {
    return {{"ah", activeHappeningText}, {"newDateTimeOffset", ArgText::Of(newDateTimeOffset)}};
}

void AdmSetDoubleWinLastStartCommand::Execute(Core::App&) {
    if (ah.state) MoveIfSet(ah.state->seasonPass.values.doubleWinLastStartDate, newDateTimeOffset);
}

std::vector<Command::Arg> AdmSetDoubleWinLastStartCommand::Args() const {
    return {{"ah", activeHappeningText}, {"newDateTimeOffset", ArgText::Of(newDateTimeOffset)}};
}

}  // namespace Core::Commands::Adm
