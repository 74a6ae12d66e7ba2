#pragma once
// The keys that sign store receipts, one per store, shared by the store and the
// game server that verifies its receipts.
//
// They are settings, not code: read from the resource "settings/stores" (a JSON
// object {"receiptKeys": {"STORE": "KEY"}}), so a build can put its own file in
// its resources folder. No message of this code - log line or error - ever
// contains a key.

#include <map>
#include <optional>
#include <string>

namespace Core::AppModule::Purchasing {

struct StoreKeys {
    static constexpr const char* resourcePath = "settings/stores";
    static constexpr size_t minKeyLength = 32;

    std::map<std::string, std::string> receiptKeys;  // store name to key

    std::optional<std::string> ReceiptKey(const std::string& store) const;

    // The settings in force, read from the resource on first use; a missing or
    // malformed resource is an InvalidOperationError.
    static const StoreKeys& Current();
    static void Set(StoreKeys keys);
    static void Reset();
    // ArgumentError naming the unfit store (never the key) when a key is shorter
    // than minKeyLength or not a text.
    static StoreKeys Parse(const std::string& text);
};

}  // namespace Core::AppModule::Purchasing
