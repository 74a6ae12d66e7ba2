/*
 * Holds purchases awaiting credit and a short history of transaction ids, loaded from and saved to
 * one optional record. Loading gives a waiting purchase a time if it has none, and
 * WaitedPastTheLimit measures from that time. AddTransaction appends an id only when it is new and
 * drops the oldest ones beyond the limit.
 */
#include "data/player/purchases/PlayerInAppProducts.h"

#include <algorithm>
#include <cctype>

#include "data/player/StoredJson.h"
#include "foundation/core/ServerTime.h"

namespace Model::Players {

HOTEL_STORED_JSON_RECORD(InAppDelayedDto, purchaseId, productId, orderId, receiptId, uiContext, isoCurrencyCode,
                         localizedPrice, priceRaw, purchaseTime)
HOTEL_STORED_JSON_RECORD(InAppProductsDto, delayed, latestTransactions)

}  // namespace Model::Players

namespace Model::Players::SubStates {

PlayerInAppProducts::PlayerInAppProducts(const std::optional<InAppProductsDto>& dto) {
    if (!dto) return;
    if (dto->delayed) delayed = *dto->delayed;
    // A purchase kept before the time was: its wait counts from now.
    for (auto& purchase : delayed)
        if (!purchase.purchaseTime) purchase.purchaseTime = Core::Utils::ServerTime::GetTimeUnixSeconds();
    if (dto->latestTransactions) latestTransactions = *dto->latestTransactions;
}

void PlayerInAppProducts::AddTransaction(std::string_view transactionId) {
    // True for an empty id too, as all_of holds over no characters; unsigned char is needed
    // because isspace is undefined for most negative values.
    const bool blank = std::all_of(transactionId.begin(), transactionId.end(),
                                   [](unsigned char c) { return std::isspace(c) != 0; });
    if (blank) return;
    // A repeated id keeps its old place, so it still drops out in its original turn.
    if (std::find(latestTransactions.begin(), latestTransactions.end(), transactionId) != latestTransactions.end()) {
        return;
    }
    latestTransactions.emplace_back(transactionId);
    while (latestTransactions.size() > maxTransactionCount) latestTransactions.erase(latestTransactions.begin());
}

bool PlayerInAppProducts::WaitedPastTheLimit(const InAppDelayedDto& purchase, int64_t nowSeconds) {
    // A purchase without a time is not past the limit; neither is a wait of exactly 2592000
    // seconds, but one second more is.
    return purchase.purchaseTime && nowSeconds - *purchase.purchaseTime > maxDelayedWaitSeconds;
}

std::optional<InAppProductsDto> PlayerInAppProducts::ToDto() const {
    if (IsEmpty()) return std::nullopt;
    InAppProductsDto dto;
    if (!delayed.empty()) dto.delayed = delayed;
    if (!latestTransactions.empty()) dto.latestTransactions = latestTransactions;
    return dto;
}

}  // namespace Model::Players::SubStates
