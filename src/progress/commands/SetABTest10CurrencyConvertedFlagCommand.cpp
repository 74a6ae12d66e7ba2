/*
 * Writes the given flag into the player's tracking data, so false clears a mark set earlier.
 */
#include "progress/commands/SetABTest10CurrencyConvertedFlagCommand.h"

#include "common/App.h"
#include "data/player/Player.h"

namespace Core::Commands::Main {

void SetABTest10CurrencyConvertedFlagCommand::Execute(Core::App& app) {
    app.player()->tracking.aBTest10CurrencyConverted = converted;
}

}  // namespace Core::Commands::Main
