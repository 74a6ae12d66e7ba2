/*
 * Changes one item amount through the player's items, either relative to the present amount or
 * outright.
 */
#include "progress/commands/adm/AdmSetItemsCommand.h"

#include "common/App.h"
#include "data/player/Player.h"

namespace Core::Commands::Adm {

void AdmSetItemsCommand::Execute(Core::App& app) {
    auto& items = app.player()->items;
    // With 10 held and a value of 5, adding gives 15 and setting gives 5.
    if (add) items.AddAmount(itemId, value);
    else items.SetAmount(itemId, value);
}

std::vector<Command::Arg> AdmSetItemsCommand::Args() const {
    return {{"itemId", std::string(Model::Players::playerItemIdNames.NameOf(itemId))},
            {"value", std::to_string(value)},
            {"add", add ? "True" : "False"}};
}

}  // namespace Core::Commands::Adm
