#pragma once
// A store's receipt for one purchase: what was bought, the store's order and
// transaction ids, signed with the store's key (StoreKeys). The game passes it
// on untouched; the game server opens it and credits only what it proves.

#include <cstdint>
#include <optional>
#include <string>

namespace Core::AppModule::Purchasing {

struct StoreKeys;

struct ReceiptFacts {
    std::string store;  // "test"
    std::string productId;
    std::string orderId;
    std::string transactionId;
    int64_t purchasedAt = 0;  // Unix ms

    bool operator==(const ReceiptFacts&) const = default;
};

namespace StoreReceipt {

// The receipt's text: {"store", "payload" (the facts' JSON text), "signature"
// (HMAC-SHA-256 of the payload under the key, hexadecimal)}.
std::string Sign(const ReceiptFacts& facts, const std::string& key);

// The facts of a receipt whose signature the key of its store proves, and which
// names that store; none for anything else (unreadable, unknown store, a
// signature that does not match, a payload without its ids).
std::optional<ReceiptFacts> Open(const std::string& receipt, const StoreKeys& keys);

}  // namespace StoreReceipt

}  // namespace Core::AppModule::Purchasing
