#pragma once
// The keys that sign store receipts, one per store, shared by the store and the
// game server that verifies its receipts.
//
// They are settings, not code, and never shipped with the game: the server reads
// its own settings file (a JSON object {"receiptKeys": {"STORE": "KEY"}}), and
// the test store in the game signs with the key of the server started for tests
// beside it, which the program sets. No message of this code - log line or
// error - ever contains a key.

#include <map>
#include <optional>
#include <string>

namespace Core::AppModule::Purchasing {

struct StoreKeys {
    static constexpr size_t minKeyLength = 32;

    std::map<std::string, std::string> receiptKeys;  // store name to key

    std::optional<std::string> ReceiptKey(const std::string& store) const;

    // The keys the program set; none until it does.
    static const StoreKeys& Current();
    static void Set(StoreKeys keys);
    static void Reset();
    // ArgumentError naming the unfit store (never the key) when a key is shorter
    // than minKeyLength or not a text.
    static StoreKeys Parse(const std::string& text);
    // The settings file's text of these keys.
    std::string ToJsonText() const;
};

}  // namespace Core::AppModule::Purchasing
