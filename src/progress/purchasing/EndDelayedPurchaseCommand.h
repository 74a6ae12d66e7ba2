#pragma once
// Ends a purchase kept in the delayed list that can never be credited (its product is
// gone from the catalogue, or is of no kind the game credits): it leaves the list, and
// the journal says whether the store gave the money back.

#include <cstdint>
#include <vector>

#include "progress/commands/Command.h"

namespace Core::Commands::Main {

class EndDelayedInAppPurchaseCommand final : public Command {
public:
    EndDelayedInAppPurchaseCommand(int32_t purchaseId, bool refunded) : purchaseId(purchaseId), refunded(refunded) {}

    // Refused when no delayed purchase has that id.
    bool Validate(Core::App& app) const override;
    void Execute(Core::App& app) override;
    std::vector<Arg> Args() const override;

    const int32_t purchaseId;
    const bool refunded;
};

}  // namespace Core::Commands::Main
