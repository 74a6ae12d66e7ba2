#pragma once
// Purchases waiting to be credited and the last transaction ids.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "common/InAppProductsDto.h"

namespace Model::Players::SubStates {

class PlayerInAppProducts {
public:
    static constexpr size_t maxTransactionCount = 10;

    std::vector<InAppDelayedDto> delayed;
    std::vector<std::string> latestTransactions;  // oldest first

    explicit PlayerInAppProducts(const std::optional<InAppProductsDto>& dto);

    // Appends a new id, keeping the last ten; a blank or known id changes nothing.
    void AddTransaction(std::string_view transactionId);
    bool IsEmpty() const { return delayed.empty() && latestTransactions.empty(); }
    // None when empty.
    std::optional<InAppProductsDto> ToDto() const;
};

}  // namespace Model::Players::SubStates
