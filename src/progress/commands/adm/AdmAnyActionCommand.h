#pragma once
// A developer change of the player record: the developer panes' action, run as a
// command so that it is checked, journalled and saved like any other. It is valid
// only with a loaded player and an action.

#include <functional>

#include "progress/commands/Command.h"

namespace Model::Players {
class Player;
}

namespace Core::Commands::Adm {

class AdmAnyActionCommand final : public Command {
public:
    using Action = std::function<void(Model::Players::Player&)>;

    explicit AdmAnyActionCommand(Action action) : action(std::move(action)) {}

    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return NoArgs(); }

private:
    Action action;
};

}  // namespace Core::Commands::Adm
