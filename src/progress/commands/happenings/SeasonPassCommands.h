#pragma once
// Commands of the season pass that the purchase command runs.

#include <string>

#include "progress/commands/Command.h"

namespace Model::Players::SubStates {
class PlayerHappeningSeasonPassState;
}

namespace Core::Commands::Happenings {

// Gives the season pass's golden ticket and tells the season-pass screens.
void GiveGoldenTicket(Core::App& app, Model::Players::SubStates::PlayerHappeningSeasonPassState& state);

// Stores the product of a bought offer pack in the running season pass; without
// one, nothing (the pack itself is still credited).
class SetLastBoughtSeasonPassOfferProductIdCommand final : public Command {
public:
    explicit SetLastBoughtSeasonPassOfferProductIdCommand(std::string productId) : productId(std::move(productId)) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override { return {{"productId", productId}}; }

    const std::string productId;
};

}  // namespace Core::Commands::Happenings
