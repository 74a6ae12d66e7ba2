#pragma once
// Purchases waiting to be credited and the last transaction ids.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/InAppProductsDto.h"

namespace Model::Players::SubStates {

class PlayerInAppProducts {
public:
    static constexpr size_t maxTransactionCount = 10;
    // How long a delayed purchase may wait for what credits it (its live event) before
    // the player's money is given back: 30 days.
    static constexpr int64_t maxDelayedWaitSeconds = 30 * 24 * 60 * 60;

    std::vector<InAppDelayedDto> delayed;
    std::vector<std::string> latestTransactions;  // oldest first

    // A delayed purchase read without its time is taken as bought now.
    explicit PlayerInAppProducts(const std::optional<InAppProductsDto>& dto);

    // Appends a new id, keeping the last ten; a blank or known id changes nothing.
    void AddTransaction(std::string_view transactionId);
    // Bought more than maxDelayedWaitSeconds before now.
    static bool WaitedPastTheLimit(const InAppDelayedDto& purchase, int64_t nowSeconds);
    bool IsEmpty() const { return delayed.empty() && latestTransactions.empty(); }
    // None when empty.
    std::optional<InAppProductsDto> ToDto() const;
};

}  // namespace Model::Players::SubStates
