/*
 * Sells listed products without real payment and keeps the unconfirmed purchases in a JSON ledger.
 * Initialize loads the ledger and must come first, because InitiatePurchase does nothing without a
 * listener. A purchase goes from InitiatePurchase through the chooser to Choose, which adds an
 * entry, saves and reports to the listener; ConfirmPendingPurchase later removes the entry. The
 * vector of entries is the shared state, and the methods that change it after loading write the
 * whole file again.
 */
#include "services/purchasing/TestStore.h"

#include <algorithm>
#include <random>

#include <nlohmann/json.hpp>

#include "data/tables/Products/InAppProducts.h"
#include "foundation/core/files/FileUtils.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"
#include "platform/json/BoundedJson.h"
#include "platform/time/Clock.h"
#include "services/purchasing/Price.h"
#include "services/purchasing/StoreKeys.h"
#include "services/purchasing/StoreReceipt.h"

namespace Core::AppModule::Purchasing {
namespace {

using Core::Utils::FileUtils;

const Core::Utils::Log& testStoreLog() {
    static const Core::Utils::Log logger("TestStore");
    return logger;
}

// Appends 16 hexadecimal digits to the prefix, lowest four bits first: a random value ending in 2F
// gives an id that starts with the prefix and then F2.
std::string NewId(const char* prefix) {
    static std::mt19937_64 random{std::random_device{}()};
    static constexpr char digits[] = "0123456789ABCDEF";
    std::string id = prefix;
    uint64_t bits = random();
    for (int i = 0; i < 16; ++i, bits >>= 4) id += digits[bits & 15];
    return id;
}

}  // namespace

TestStore::TestStore(std::map<std::string, Listing> listings, std::string currency, std::string ledgerPath,
                     Chooser chooser)
    : listings(std::move(listings)), currency(std::move(currency)), ledgerPath(std::move(ledgerPath)),
      chooser(std::move(chooser)) {}

std::map<std::string, TestStore::Listing> TestStore::CatalogueListings() {
    std::map<std::string, Listing> listings;
    for (const auto* product : Model::GameData::InAppProducts::products()) {
        listings[std::string(product->productId)] = Listing{product->revenueInUsd.ToDouble(), true};
    }
    return listings;
}

void TestStore::Initialize(StoreListener& storeListener, const std::vector<std::string>& productIds) {
    (void)productIds;
    // Only the address is kept, so the listener must outlive its use by this store.
    listener = &storeListener;
    Load();
    // Payments left pending in an earlier run have gone through meanwhile.
    bool settled = false;
    for (Entry& entry : entries) {
        if (!entry.pending) continue;
        // The order id is carried over, so the paid purchase can still be matched to the deferred
        // order; the transaction id and receipt are new.
        entry = Paid(entry.productId, entry.orderId);
        settled = true;
    }
    // Saved before the listener is told, so the new transaction ids it can read from Products are
    // already in the file.
    if (settled) Save();
    listener->OnInitialized();
}

// Also works for an id that is not listed: the product then has its id and currency but no price
// from a listing, which lets a failed purchase of an unknown product be reported. A null or
// pending entry adds no transaction id or receipt.
StoreProduct TestStore::ProductOf(const std::string& productId, const Entry* entry) const {
    StoreProduct product;
    product.id = productId;
    product.isoCurrencyCode = currency;
    if (auto listing = listings.find(productId); listing != listings.end()) {
        product.localizedPrice = listing->second.price;
        product.availableToPurchase = listing->second.availableToPurchase;
    }
    if (entry && !entry->pending) {
        product.transactionId = entry->transactionId;
        product.receipt = entry->receipt;
    }
    return product;
}

std::vector<StoreProduct> TestStore::Products() const {
    std::vector<StoreProduct> products;
    for (const auto& listed : listings) {
        const std::string& id = listed.first;
        // Takes the first paid entry of the product; pending ones are skipped because they have
        // nothing to deliver yet.
        auto entry = std::find_if(entries.begin(), entries.end(),
                                  [&id](const Entry& e) { return e.productId == id && !e.pending; });
        products.push_back(ProductOf(id, entry == entries.end() ? nullptr : &*entry));
    }
    // A second unconfirmed purchase of a product is listed on its own.
    for (const Entry& entry : entries) {
        if (entry.pending) continue;
        // Compares transactions, not products. With paid entries TX-1 and TX-2 for one product,
        // the loop above lists it with TX-1 and this one adds it again with TX-2. A paid product
        // that has left the listings is added here too.
        const bool listed = std::any_of(products.begin(), products.end(),
                                        [&entry](const StoreProduct& p) { return p.transactionId == entry.transactionId; });
        if (!listed) products.push_back(ProductOf(entry.productId, &entry));
    }
    return products;
}

// Answers from the listings alone, so the result carries no transaction even when a paid purchase
// of the product awaits confirmation.
std::optional<StoreProduct> TestStore::Find(const std::string& productId) const {
    if (!listings.count(productId)) return std::nullopt;
    return ProductOf(productId, nullptr);
}

void TestStore::InitiatePurchase(const std::string& productId) {
    if (!listener) return;
    // One offer at a time: until the chooser answers, a further purchase of any product fails.
    if (choosing) {
        listener->OnPurchaseFailed(ProductOf(productId, nullptr), PurchaseFailureReason::existingPurchasePending);
        return;
    }
    // Only a server started for tests takes the test store's receipts, and it gives
    // the key; without one, nothing paid here could ever be credited.
    if (!StoreKeys::Current().ReceiptKey(storeName)) {
        testStoreLog().warn("The test store sells nothing: no server for tests gave it a receipt key");
        listener->OnPurchaseFailed(ProductOf(productId, nullptr), PurchaseFailureReason::purchasingUnavailable);
        return;
    }
    auto product = Find(productId);
    if (!product || !product->availableToPurchase) {
        listener->OnPurchaseFailed(ProductOf(productId, nullptr), PurchaseFailureReason::productUnavailable);
        return;
    }
    // Set before the chooser runs, because it may answer at once: Choose would then clear the flag
    // first, and setting it afterwards would block every later purchase.
    choosing = true;
    const std::string value = PriceUtils::FormatPriceValue(product->localizedPrice, currency, "en-US");
    // The product id is captured by value, as the answer may come after this call has returned;
    // the store itself must still exist then.
    chooser(TestStoreOffer{productId, Price::Format(currency, value)},
            [this, productId](TestStoreChoice choice) { Choose(productId, choice); });
}

// Builds a paid entry without storing it: the caller puts it into entries and saves. It throws
// when there is no receipt key, since an entry without a signed receipt could not be credited.
TestStore::Entry TestStore::Paid(const std::string& productId, std::string orderId) const {
    Entry entry;
    entry.productId = productId;
    entry.orderId = std::move(orderId);
    entry.transactionId = NewId("TX-");
    const auto key = StoreKeys::Current().ReceiptKey(storeName);
    if (!key) throw Core::Utils::InvalidOperationError("The test store has no receipt key");
    // The receipt repeats the entry's own ids, and its time is the moment of payment: for a
    // pending order that is when it settles, not when it was placed.
    entry.receipt = StoreReceipt::Sign(
        ReceiptFacts{storeName, productId, entry.orderId, entry.transactionId, ::Platform::Clock::UtcNowMillis()}, *key);
    return entry;
}

void TestStore::Choose(const std::string& productId, TestStoreChoice choice) {
    // Cleared before the listener is called, so that the listener may start another purchase from
    // its callback.
    choosing = false;
    const StoreProduct product = ProductOf(productId, nullptr);
    switch (choice) {
        case TestStoreChoice::cancel:
            listener->OnPurchaseFailed(product, PurchaseFailureReason::userCancelled);
            return;
        case TestStoreChoice::decline:
            listener->OnPurchaseFailed(product, PurchaseFailureReason::paymentDeclined);
            return;
        case TestStoreChoice::pending: {
            Entry entry;
            entry.productId = productId;
            entry.orderId = NewId("TS-");
            entry.pending = true;
            // A pending entry has an order id but no transaction id or receipt; both are filled in
            // when it settles.
            entries.push_back(entry);
            Save();
            listener->OnPurchaseDeferred(product);
            return;
        }
        case TestStoreChoice::buy: {
            entries.push_back(Paid(productId, NewId("TS-")));
            Save();
            testStoreLog().info("Paid " + productId + ", order " + entries.back().orderId);
            // ProductOf copies the entry into a product before the listener runs, so the listener
            // may confirm the purchase, and so erase the entry, from inside the callback.
            listener->ProcessPurchase(ProductOf(productId, &entries.back()));
            return;
        }
    }
}

void TestStore::SettlePending() {
    if (!StoreKeys::Current().ReceiptKey(storeName)) return;  // they wait for a key
    // The listener is given copies: confirming a purchase inside ProcessPurchase erases from
    // entries, which would invalidate a loop running over that vector.
    std::vector<Entry> settled;
    for (Entry& entry : entries) {
        if (!entry.pending) continue;
        entry = Paid(entry.productId, entry.orderId);
        settled.push_back(entry);
    }
    if (settled.empty()) return;
    // One write covers all the settled payments and comes before the first is reported.
    Save();
    for (const Entry& entry : settled) {
        if (listener) listener->ProcessPurchase(ProductOf(entry.productId, &entry));
    }
}

void TestStore::ConfirmPendingPurchase(const std::string& transactionId) {
    const auto before = entries.size();
    // Pending entries are passed over even when the given id is empty like theirs, so an unpaid
    // order cannot be confirmed away. An unknown id removes nothing and leaves the file alone.
    std::erase_if(entries, [&transactionId](const Entry& e) { return !e.pending && e.transactionId == transactionId; });
    if (entries.size() != before) Save();
}

bool TestStore::Refund(const std::string& transactionId) {
    // A repeated refund also returns true, but adds no second record and writes nothing.
    if (std::find(refunded.begin(), refunded.end(), transactionId) == refunded.end()) {
        refunded.push_back(transactionId);
        Save();
        testStoreLog().info("Refunded the transaction " + transactionId);
    }
    return true;
}

void TestStore::Load() {
    // Loading replaces what is in memory; when there is no file, the store stays empty and none is
    // created here.
    entries.clear();
    refunded.clear();
    if (!FileUtils::Exists(ledgerPath)) return;
    const auto json = ::Platform::ParseBoundedJsonOrDiscarded(FileUtils::ReadAllText(ledgerPath));
    if (json.is_discarded() || !json.is_object() || !json.contains("purchases") || !json["purchases"].is_array()) {
        testStoreLog().error("The ledger " + ledgerPath + " is unreadable; it is kept and the store starts empty");
        // The copy is needed because the next Save writes over the ledger's own path.
        FileUtils::WriteAllText(ledgerPath + ".unreadable", FileUtils::ReadAllText(ledgerPath));
        return;
    }
    for (const auto& item : json["purchases"]) {
        if (!item.is_object()) continue;
        Entry entry;
        entry.productId = item.value("productId", "");
        entry.orderId = item.value("orderId", "");
        entry.transactionId = item.value("transactionId", "");
        entry.receipt = item.value("receipt", "");
        entry.pending = item.value("pending", false);
        // An entry without a product or order id is dropped, as it could be neither listed nor
        // settled under its order.
        if (!entry.productId.empty() && !entry.orderId.empty()) entries.push_back(std::move(entry));
    }
    // Refunds may be absent: Save leaves the key out while there are none.
    if (json.contains("refunds") && json["refunds"].is_array())
        for (const auto& id : json["refunds"])
            if (id.is_string()) refunded.push_back(id.get<std::string>());
}

void TestStore::Save() const {
    nlohmann::ordered_json purchases = nlohmann::ordered_json::array();
    for (const Entry& entry : entries) {
        purchases.push_back({{"productId", entry.productId},
                             {"orderId", entry.orderId},
                             {"transactionId", entry.transactionId},
                             {"receipt", entry.receipt},
                             {"pending", entry.pending}});
    }
    nlohmann::ordered_json ledger{{"purchases", purchases}};
    if (!refunded.empty()) ledger["refunds"] = refunded;
    FileUtils::WriteAllText(ledgerPath, ledger.dump(2));
}

}  // namespace Core::AppModule::Purchasing
