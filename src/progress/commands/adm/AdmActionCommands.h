#pragma once
// The admin commands that run an action the panel hands in on one part of the player
// record, as one journalled command: the player (AdmItemsCommand), the marathons
// (AdmFakeMarathonCommand) or the record of one live event (AdmPlayerHappeningCommand,
// which fails when the player has no record of it). What the action throws passes
// out to the caller.

#include <cstdint>
#include <functional>

#include "progress/commands/Command.h"

namespace Model::Players {
class Player;
}
namespace Model::Players::SubStates {
class PlayerMarathons;
class PlayerHappening;
}  // namespace Model::Players::SubStates

namespace Core::Commands::Adm {

class AdmItemsCommand final : public Command {
public:
    using Action = std::function<void(Model::Players::Player&)>;
    explicit AdmItemsCommand(Action action) : action(std::move(action)) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }

    Action action;
};

class AdmFakeMarathonCommand final : public Command {
public:
    using Action = std::function<void(Model::Players::SubStates::PlayerMarathons&)>;
    explicit AdmFakeMarathonCommand(Action action) : action(std::move(action)) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }

    Action action;
};

class AdmPlayerHappeningCommand final : public Command {
public:
    using Action = std::function<void(Model::Players::SubStates::PlayerHappening&)>;
    AdmPlayerHappeningCommand(int32_t happeningId, Action action) : happeningId(happeningId), action(std::move(action)) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    int32_t happeningId;
    Action action;
};

}  // namespace Core::Commands::Adm
