/*
 * Applies what the server orders to the player's state and records which orders have run.
 * ServerCommandExecuted owns one of the other commands, or none, and forwards validation,
 * execution and journal text to it. Its id check and its mark use the same serverCommands record
 * of the player, which is what stops an id from running twice.
 */
#include "progress/commands/server/ServerOrderCommands.h"

#include "common/RewardType.h"
#include "data/player/Player.h"
#include "events/EventsHappenings.h"
#include "foundation/core/ServerTime.h"
#include "foundation/events/GameEvents.h"
#include "progress/RewardUtils.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/ArgText.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/happenings/SeasonPassCommands.h"

namespace Core::Commands::Server {

void ServerRewardsCommand::Execute(Core::App& app) {
    Model::Rewards::RewardUtils::ApplyRewards(PlayerOf(app), app, rewards, Main::RewardType::serverReward);
}

std::vector<Command::Arg> ServerRewardsCommand::Args() const { return {{"rewards", ArgText::Of(rewards)}}; }

void ServerAssignCompetitionGroupCommand::Execute(Core::App& app) {
    PlayerOf(app).marathons.GetOrAddActive(competitionId).groupId = groupId;
    // Fired after the group id is stored, so a listener that reads the marathon finds the new
    // group.
    Model::GameEvents::GameEvents<Model::GameEvents::Events::MarathonGroupSetEvent>::Fire(
        Model::GameEvents::Events::MarathonGroupSetEvent());
}

std::vector<Command::Arg> ServerAssignCompetitionGroupCommand::Args() const {
    return {{"competitionId", ArgText::Of(competitionId)},
            {"groupId", groupId},
            {"isFakeGroup", ArgText::Of(isFakeGroup)}};
}

void ServerGiveGoldenTicketCommand::Execute(Core::App& app) {
    Happenings::GiveGoldenTicket(app, PlayerOf(app).happenings.Get(happeningId).seasonPass);
}

std::vector<Command::Arg> ServerGiveGoldenTicketCommand::Args() const {
    return {{"happeningId", ArgText::Of(happeningId)}};
}

std::string ServerCommandExecuted::ToString() const { return Command::ToString() + " " + commandId; }

bool ServerCommandExecuted::Validate(Core::App& app) const {
    // The id is tested first, so an order already marked is never asked to validate. Without an
    // inner order, an unmarked id is enough to pass.
    if (PlayerOf(app).serverCommands.IsExecuted(commandId)) return false;
    return !order || order->Validate(app);
}

void ServerCommandExecuted::Execute(Core::App& app) {
    if (order) order->Execute(app);
    // The mark comes last: if the order throws, this line is not reached and the id can be tried
    // again. The time stored with it is in Unix seconds.
    PlayerOf(app).serverCommands.Add(commandId, Core::Utils::ServerTime::GetTimeUnixSeconds());
}

std::vector<Command::Arg> ServerCommandExecuted::Args() const {
    std::vector<Arg> args{{"commandId", commandId}};
    // The inner order is flattened into one argument, its name followed by its own arguments in
    // brackets, so the journal entry shows what the id stood for.
    if (order) args.emplace_back("order", order->ToString() + "(" + CommandsModule::JoinArgs(order->Args()) + ")");
    return args;
}

}  // namespace Core::Commands::Server
