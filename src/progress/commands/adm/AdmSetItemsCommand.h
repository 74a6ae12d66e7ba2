#pragma once
// Sets or adds to the amount of one of the player's items (coins, gems, boosters);
// amounts do not go below 0.

#include "common/PlayerItemId.h"
#include "progress/commands/Command.h"

namespace Core::Commands::Adm {

class AdmSetItemsCommand final : public Command {
public:
    AdmSetItemsCommand(Model::Players::PlayerItemId itemId, int value, bool add) : itemId(itemId), value(value), add(add) {}

    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    Model::Players::PlayerItemId itemId;
    int value;
    bool add;
};

}  // namespace Core::Commands::Adm
