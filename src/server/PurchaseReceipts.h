#pragma once
// The game server's receipt check (POST /api/v1/purchase/verify): a player sends
// a store receipt; the server opens it with its store's key (`ReceiptKeys`, from
// the server's own settings, never from the game's resources), records
// its order id once, and queues the inAppPurchase order that credits it, in the
// same commit. The reply carries the player's queued orders, as the sync's
// replies do. A receipt seen before queues nothing new (the reply says
// "repeated"); a receipt that does not verify, or names a product the game does
// not sell, is refused with 422, and one whose order id another player has
// recorded with 409. Neither the receipt nor a key reaches the log.
//
// The test store is the game's own stand-in for a store: anyone holding the game
// can sign its receipts, so they are taken only by a server started for tests
// (`acceptTestStore`, which the game's embedded server sets); elsewhere they are
// refused with 422 like any receipt that does not verify.
//
// The purchases live in the table "purchases" of the player store's file, over
// a connection of their own.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "server/GameServer.h"
#include "services/purchasing/StoreKeys.h"

struct sqlite3;

namespace Server {

class PlayerStore;

struct VerifiedPurchase {
    std::string orderId;
    std::string playerId;
    std::string productId;
    std::string store;
    std::string transactionId;
    int64_t verifiedAt = 0;  // Unix ms
    bool credited = false;   // the player has executed its order
};

struct ReceiptKeys {
    Core::AppModule::Purchasing::StoreKeys keys;
    bool acceptTestStore = false;
};

class PurchaseReceipts {
public:
    // The store's file must be open already (it holds the orders' table).
    PurchaseReceipts(PlayerStore& store, const std::string& path, ReceiptKeys keys = {}, GameServer::Clock clock = {});
    ~PurchaseReceipts();
    PurchaseReceipts(const PurchaseReceipts&) = delete;
    PurchaseReceipts& operator=(const PurchaseReceipts&) = delete;

    Reply Verify(const std::string& path, const std::string& body);
    // Every verified purchase, oldest first.
    std::vector<VerifiedPurchase> List();
    // The player's purchases verified at or after the instant (Unix ms), oldest first.
    std::vector<VerifiedPurchase> ListOf(const std::string& playerId, int64_t sinceMillis);
    // GET /api/v1/app/qv/user/ID/max-gross: {"maxGross": the dearest product in US
    // dollars the player bought in the last 30 days, 0 without one}; 404 for another path.
    Reply MaxGross(const std::string& path);
    static bool ServesMaxGross(const std::string& path);

    // Routes the receipt check's path of the server to this.
    void RegisterWith(GameServer& server);

private:
    void Exec(const char* sql);

    PlayerStore& store;
    ReceiptKeys keys;
    GameServer::Clock clock;
    sqlite3* db = nullptr;
};

}  // namespace Server
