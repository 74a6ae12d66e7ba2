/*
 * Drops a delayed purchase from the player's list by its id. No money moves here and nothing is
 * credited: `refunded` plays no part in Validate or Execute and only goes out through Args, so a
 * refund has to be settled before the command is built.
 */
#include "progress/purchasing/EndDelayedPurchaseCommand.h"

#include <algorithm>

#include "data/player/Player.h"
#include "progress/commands/AppAccess.h"
#include "progress/commands/ArgText.h"

namespace Core::Commands::Main {

bool EndDelayedInAppPurchaseCommand::Validate(Core::App& app) const {
    const auto& delayed = PlayerOf(app).inAppProducts.delayed;
    return std::any_of(delayed.begin(), delayed.end(), [this](const auto& d) { return d.purchaseId == purchaseId; });
}

void EndDelayedInAppPurchaseCommand::Execute(Core::App& app) {
    std::erase_if(PlayerOf(app).inAppProducts.delayed, [this](const auto& d) { return d.purchaseId == purchaseId; });
}

std::vector<Command::Arg> EndDelayedInAppPurchaseCommand::Args() const {
    return {{"purchaseId", ArgText::Of(purchaseId)}, {"refunded", ArgText::Of(refunded)}};
}

}  // namespace Core::Commands::Main
