/*
 * Turns a verified store receipt into exactly one queued order. Verify checks the player's secret,
 * then the receipt, and in one transaction writes an orders row and a purchases row keyed by the
 * store's order id; the reply is then built from the store's pending orders. List and ListOf read
 * those rows back and find out from executed_orders whether the player has taken the credit, and
 * MaxGross builds on ListOf. Refusals travel as exceptions up to Verify's outer catch, which turns
 * them into replies, while any other exception leaves Verify.
 */
#include "server/PurchaseReceipts.h"

#include <sqlite3.h>

#include <algorithm>
#include <mutex>
#include <optional>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "data/tables/Products/InAppProducts.h"
#include "foundation/core/crypto/ConstantTimeEqual.h"
#include "foundation/core/log/Log.h"
#include "platform/json/BoundedJson.h"
#include "platform/time/Clock.h"
#include "progress/sync/HttpJson.h"
#include "progress/sync/LogRedaction.h"
#include "progress/sync/PurchaseRecords.h"
#include "server/PlayerStore.h"
#include "server/Refusal.h"
#include "server/Sha256.h"
#include "server/Sqlite.h"
#include "services/purchasing/StoreKeys.h"
#include "services/purchasing/TestStore.h"
#include "services/purchasing/StoreReceipt.h"

namespace Server {
namespace {

using namespace Core::Managers::Network;
using Core::AppModule::Purchasing::ReceiptFacts;
using Core::Utils::Crypto::ConstantTimeEqual;

const Core::Utils::Log& purchaseReceiptsLog() {
    static const Core::Utils::Log logger("PurchaseReceipts");
    return logger;
}

using Sqlite::Statement;

// The orders' queue is shared with the player store's connection; writes of this
// connection are serialised among themselves and wait for the other's commit.
std::mutex& WriteLock() {
    // One lock for the whole process, so several PurchaseReceipts would also take turns. It
    // matters even with a single one: the connection is shared by its callers, and SQLite refuses
    // a BEGIN inside a transaction that is already open.
    static std::mutex lock;
    return lock;
}

// The product and the ids come from the opened receipt, not from the request, so a client cannot
// name another product than the one it paid for. The context, currency and price are the client's
// own words and are left out when it sent none.
std::string CreditOrder(const ReceiptFacts& facts, const VerifyPurchaseReq& req) {
    nlohmann::ordered_json data{{"productId", facts.productId}, {"orderId", facts.orderId}, {"receiptId", facts.transactionId}};
    if (req.uiContext) data["uiContext"] = *req.uiContext;
    if (req.currency) data["currency"] = *req.currency;
    if (req.price) data["price"] = *req.price;
    return data.dump();
}

}  // namespace

PurchaseReceipts::PurchaseReceipts(PlayerStore& store, const std::string& path, ReceiptKeys keys, GameServer::Clock clock)
    : store(store), keys(std::move(keys)), clock(std::move(clock)) {
    // The member is meant here, not the parameter of the same name, which has been moved from by
    // now. An empty clock falls back to the system's UTC time.
    if (!this->clock) this->clock = [] { return ::Platform::Clock::UtcNowMillis(); };
    // The file is not created when missing, so opening fails unless the player store has made it.
    // Ten seconds is how long a statement waits for another connection's write lock before it
    // gives up.
    db = Sqlite::Open(path, false, 10000);
    Sqlite::CreateSchema(db,
                         {"CREATE TABLE IF NOT EXISTS purchases ("
                          " order_id TEXT PRIMARY KEY, player_id TEXT NOT NULL, product_id TEXT NOT NULL,"
                          " store TEXT NOT NULL,"
                          " transaction_id TEXT NOT NULL, credit_order TEXT NOT NULL, verified_at INTEGER NOT NULL)"},
                         "purchases");
    // Has to follow CreateSchema, which sets the level back to the one it found. With FULL each
    // commit is synced to disk before it returns, so a purchase that was answered survives a power
    // cut.
    Exec("PRAGMA synchronous=FULL");
}

PurchaseReceipts::~PurchaseReceipts() { sqlite3_close(db); }

void PurchaseReceipts::Exec(const char* sql) { Sqlite::Exec(db, sql, "purchases"); }

void PurchaseReceipts::RegisterWith(GameServer& server) {
    // The route keeps a bare pointer to this object, which must therefore outlive the server's use
    // of the route.
    server.AddRoute(PurchasePaths::verify, [this](const std::string& body) { return Verify(PurchasePaths::verify, body); });
}

Reply PurchaseReceipts::Verify(const std::string& path, const std::string& body) {
    try {
        VerifyPurchaseReq req;
        try {
            req = ParseJson<VerifyPurchaseReq>(body);
        } catch (const std::exception&) {
            throw Refusal{400, "unreadable body"};
        }
        // The player is settled before the receipt is opened: 401 without a usable signature, then
        // 403 for the secret. An unknown player and a wrong secret get the same answer, so the
        // reply does not tell which ids exist.
        if (!req.auth) throw Refusal{401, "no authentication"};
        const auto playerId = req.auth->SignedPlayerId();
        if (!playerId || playerId->empty()) throw Refusal{401, "bad signature"};
        const auto player = store.Find(*playerId);
        const std::string secret = req.auth->secret.value_or("");
        if (!player || secret.empty() || !ConstantTimeEqual(Sha256Hex(secret), player->secretHash))
            throw Refusal{403, "wrong secret"};

        const auto facts = Core::AppModule::Purchasing::StoreReceipt::Open(req.receipt.value_or(""), keys.keys);
        if (!facts) throw Refusal{422, "receipt not verified"};
        if (facts->store == Core::AppModule::Purchasing::TestStore::storeName && !keys.acceptTestStore)
            throw Refusal{422, "receipt of the test store, taken only by a server started for tests"};
        if (!Model::GameData::InAppProducts::productMap().count(facts->productId))
            throw Refusal{422, "receipt for a product not sold"};

        bool repeated = false;
        {
            std::lock_guard<std::mutex> lock(WriteLock());
            // Takes the write lock before the lookup rather than at the first insert. Otherwise
            // another connection could record the same order id between the SELECT and the INSERT.
            Exec("BEGIN IMMEDIATE");
            try {
                Statement seen(db, "SELECT player_id FROM purchases WHERE order_id = ?");
                seen.Bind(1, facts->orderId);
                if (seen.Step()) {
                    // Thrown inside the transaction on purpose: the inner catch rolls back and
                    // passes it on, and the outer one answers 409.
                    if (seen.Text(0) != *playerId) throw Refusal{409, "receipt of another player"};
                    repeated = true;
                } else {
                    // The credit order gets an id of its own, apart from the store's order id. It
                    // is kept as credit_order in the purchase, which is how List later finds it
                    // among the executed orders.
                    const std::string orderRef = NewId();
                    const int64_t now = clock();
                    Statement order(db, "INSERT INTO orders (id, player_id, name, data, created_at) VALUES (?, ?, ?, ?, ?)");
                    order.Bind(1, orderRef).Bind(2, *playerId).Bind(3, std::string("inAppPurchase"))
                        .Bind(4, CreditOrder(*facts, req)).Bind(5, now);
                    order.Step();
                    Statement purchase(db,
                                       "INSERT INTO purchases (order_id, player_id, product_id, store, transaction_id,"
                                       " credit_order, verified_at) VALUES (?, ?, ?, ?, ?, ?, ?)");
                    purchase.Bind(1, facts->orderId).Bind(2, *playerId).Bind(3, facts->productId).Bind(4, facts->store)
                        .Bind(5, facts->transactionId).Bind(6, orderRef).Bind(7, now);
                    purchase.Step();
                }
                Exec("COMMIT");
            } catch (...) {
                // Called directly because Exec throws on failure, which would replace the
                // exception being handled. The statements were finalised when the try block was
                // left, and the rollback also ends a transaction whose COMMIT failed, so the next
                // BEGIN can succeed.
                sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
                throw;
            }
        }
        purchaseReceiptsLog().info("POST " + LogRedaction::Url(path) + ": " + (repeated ? "repeated receipt of " : "verified ") +
                   facts->productId + ", order " + LogRedaction::Text(facts->orderId));

        VerifyPurchaseResp resp;
        ResponsePayloadDto payload;
        // Makes the list exist even when nothing is pending, and the loop below writes into it.
        payload.commands.emplace();
        // Read after the commit, so the order just queued is among them. A repeated receipt also
        // gets whatever is still pending, so a client that lost the first reply can send the
        // receipt again.
        for (const QueuedOrder& queued : store.PendingOrders(*playerId)) {
            nlohmann::ordered_json command{{"id", queued.id}, {"name", queued.name}};
            command["data"] = ::Platform::ParseBoundedJson<nlohmann::ordered_json>(queued.data);
            payload.commands->push_back(command.dump());
        }
        resp.payload = SignedDataDto<ResponsePayloadDto>::FromString(payload.ToJsonText());
        resp.orderId = facts->orderId;
        resp.repeated = repeated;
        resp.time = clock();
        return Reply{200, WriteJson(resp)};
    } catch (const Refusal& refusal) {
        purchaseReceiptsLog().warn("POST " + LogRedaction::Url(path) + " refused: " + refusal.reason);
        return Reply{refusal.status, nlohmann::json{{"error", refusal.reason}}.dump()};
    }
}

// Rows verified in the same millisecond keep their order of insertion through the rowid.
std::vector<VerifiedPurchase> PurchaseReceipts::List() {
    std::vector<VerifiedPurchase> list;
    Statement rows(db,
                   "SELECT p.order_id, p.player_id, p.product_id, p.store, p.transaction_id, p.verified_at,"
                   " EXISTS (SELECT 1 FROM executed_orders e WHERE e.player_id = p.player_id AND e.order_id = p.credit_order)"
                   " FROM purchases p ORDER BY p.verified_at, p.rowid");
    while (rows.Step()) {
        list.push_back(VerifiedPurchase{rows.Text(0), rows.Text(1), rows.Text(2), rows.Text(3), rows.Text(4),
                                        rows.Int(5), rows.Int(6) != 0});
    }
    return list;
}

std::vector<VerifiedPurchase> PurchaseReceipts::ListOf(const std::string& playerId, int64_t sinceMillis) {
    std::vector<VerifiedPurchase> list;
    Statement rows(db,
                   "SELECT p.order_id, p.player_id, p.product_id, p.store, p.transaction_id, p.verified_at,"
                   " EXISTS (SELECT 1 FROM executed_orders e WHERE e.player_id = p.player_id AND e.order_id = p.credit_order)"
                   " FROM purchases p WHERE p.player_id = ? AND p.verified_at >= ? ORDER BY p.verified_at, p.rowid");
    rows.Bind(1, playerId).Bind(2, sinceMillis);
    while (rows.Step()) {
        list.push_back(VerifiedPurchase{rows.Text(0), rows.Text(1), rows.Text(2), rows.Text(3), rows.Text(4),
                                        rows.Int(5), rows.Int(6) != 0});
    }
    return list;
}

namespace {

constexpr std::string_view maxGrossPrefix = "/api/v1/app/qv/user/";
constexpr std::string_view maxGrossSuffix = "/max-gross";

}  // namespace

bool PurchaseReceipts::ServesMaxGross(const std::string& path) {
    // The size must exceed both parts together, so the id has at least one character. It also
    // rejects "/api/v1/app/qv/user/max-gross", where prefix and suffix would share a slash.
    return path.size() > maxGrossPrefix.size() + maxGrossSuffix.size() && path.starts_with(maxGrossPrefix) &&
           path.ends_with(maxGrossSuffix);
}

Reply PurchaseReceipts::MaxGross(const std::string& path) {
    if (!ServesMaxGross(path)) return Reply{404, R"({"error":"not found"})"};
    // With a prefix of 20 characters and a suffix of 10, "/api/v1/app/qv/user/p7/max-gross" has
    // 32, which leaves the two characters "p7".
    const std::string playerId =
        path.substr(maxGrossPrefix.size(), path.size() - maxGrossPrefix.size() - maxGrossSuffix.size());
    // 2,592,000,000 ms does not fit in 32 bits, so the product is computed in 64 bits from its
    // first factor.
    constexpr int64_t thirtyDaysMillis = int64_t{30} * 24 * 3600 * 1000;
    int64_t bestCents = 0;
    for (const VerifiedPurchase& purchase : ListOf(playerId, clock() - thirtyDaysMillis)) {
        const auto& products = Model::GameData::InAppProducts::productMap();
        const auto found = products.find(purchase.productId);
        // A purchase whose product has since left the table counts for nothing. Prices are
        // compared in whole cents and divided only for the reply: 499 becomes 4.99.
        if (found != products.end()) bestCents = std::max(bestCents, found->second->revenueInUsd.cents);
    }
    return Reply{200, nlohmann::json{{"maxGross", static_cast<double>(bestCents) / 100.0}}.dump()};
}

}  // namespace Server
