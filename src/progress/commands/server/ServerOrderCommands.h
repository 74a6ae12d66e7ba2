#pragma once
// The changes the game server orders: rewards, a marathon group, a golden ticket;
// and the mark that an order has run. The mark carries the order itself, so the
// order and its mark are one command: one journal line, one save.

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "common/Reward.h"
#include "progress/commands/Command.h"

namespace Core::Commands::Server {

class ServerRewardsCommand final : public Command {
public:
    explicit ServerRewardsCommand(std::vector<Model::Rewards::Reward> rewards) : rewards(std::move(rewards)) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    bool CreditsPlayer() const override { return true; }
    const std::vector<Model::Rewards::Reward> rewards;
};

class ServerAssignCompetitionGroupCommand final : public Command {
public:
    ServerAssignCompetitionGroupCommand(int32_t competitionId, std::string groupId, bool isFakeGroup)
        : competitionId(competitionId), groupId(std::move(groupId)), isFakeGroup(isFakeGroup) {}
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    const int32_t competitionId;
    const std::string groupId;
    const bool isFakeGroup;  // only journalled
};

class ServerGiveGoldenTicketCommand final : public Command {
public:
    explicit ServerGiveGoldenTicketCommand(int32_t happeningId) : happeningId(happeningId) {}
    // Fails when the player has no record of that live event.
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;
    bool CreditsPlayer() const override { return true; }
    const int32_t happeningId;
};

// Runs the order (when there is one) and marks its id as executed, in one step:
// refused when the id is already marked or the order refuses.
class ServerCommandExecuted final : public Command {
public:
    explicit ServerCommandExecuted(std::string commandId, std::unique_ptr<Command> order = nullptr)
        : commandId(std::move(commandId)), order(std::move(order)) {}

    // The type's name, a blank and the id.
    std::string ToString() const override;
    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    // "commandId", then the order's own journal text.
    std::vector<Arg> Args() const override;

    const std::string commandId;
    const std::unique_ptr<Command> order;
};

}  // namespace Core::Commands::Server
