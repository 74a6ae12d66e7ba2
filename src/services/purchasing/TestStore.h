#pragma once
// The store that stands in for the app stores on a desktop build: it sells the
// catalogue at fixed prices in one currency, asks the player (through a chooser:
// the test-store popup, or a script in tests) to buy, cancel, decline or leave
// the payment pending, and signs each paid purchase's receipt with its key
// (StoreKeys, store "test").
//
// Its ledger, the file "test-store.json" in the data folder, keeps every paid
// purchase until the game confirms it, and every pending payment; the file is
// written before a purchase is reported, so a purchase paid just before the game
// was killed is delivered again at the next start. Pending payments go through
// (become paid) at the next start, or when SettlePending is called.

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "services/purchasing/BillingPlatform.h"

namespace Core::AppModule::Purchasing {

enum class TestStoreChoice { buy, cancel, decline, pending };

struct TestStoreOffer {
    std::string productId;
    std::string priceTitle;  // "$ 0.99"
};

class TestStore final : public BillingPlatform {
public:
    static constexpr const char* storeName = "test";
    static constexpr const char* ledgerFileName = "test-store.json";

    // Shows the offer and answers the player's choice, at once or later.
    using Chooser = std::function<void(const TestStoreOffer&, std::function<void(TestStoreChoice)>)>;

    struct Listing {
        double price = 0;
        bool availableToPurchase = true;
    };

    // `listings` are the products it sells (the id and its price in `currency`),
    // `ledgerPath` its file; the receipt key is read from StoreKeys.
    TestStore(std::map<std::string, Listing> listings, std::string currency, std::string ledgerPath, Chooser chooser);
    // The catalogue at its list prices in US dollars, the ledger in the data folder.
    static std::map<std::string, Listing> CatalogueListings();

    void Initialize(StoreListener& listener, const std::vector<std::string>& productIds) override;
    std::vector<StoreProduct> Products() const override;
    std::optional<StoreProduct> Find(const std::string& productId) const override;
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    // Every refund is granted and kept in the ledger ("refunds"), once per transaction.
    bool Refund(const std::string& transactionId) override;
    std::string Name() const override { return "TestStore"; }

    // Pending payments go through now and are reported as paid purchases.
    void SettlePending();

    struct Entry {
        std::string productId;
        std::string orderId;
        std::string transactionId;
        std::string receipt;  // empty while the payment is pending
        bool pending = false;
    };
    const std::vector<Entry>& ledger() const { return entries; }
    // The transactions refunded, oldest first.
    const std::vector<std::string>& refunds() const { return refunded; }

private:
    StoreProduct ProductOf(const std::string& productId, const Entry* entry) const;
    void Choose(const std::string& productId, TestStoreChoice choice);
    Entry Paid(const std::string& productId, std::string orderId) const;
    void Load();
    void Save() const;

    std::map<std::string, Listing> listings;
    std::string currency;
    std::string ledgerPath;
    Chooser chooser;
    StoreListener* listener = nullptr;
    std::vector<Entry> entries;
    std::vector<std::string> refunded;
    bool choosing = false;
};

}  // namespace Core::AppModule::Purchasing
