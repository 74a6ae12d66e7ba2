// Store receipts sent to the real hotel-server program over HTTP.
#include <fstream>

#include <nlohmann/json.hpp>

#include "SyncFixture.h"
#include "TestServers.h"
#include "progress/sync/ServerReceiptVerifier.h"
#include "services/purchasing/StoreKeys.h"
#include "services/purchasing/StoreReceipt.h"

using namespace Core::AppModule::Purchasing;
using Core::Managers::Network::ServerReceiptVerifier;
using Core::Managers::Network::VerifyPurchaseReq;
using namespace SyncTests;

namespace {

class PurchaseVerifyTest : public SyncTest {
protected:
    void SetUp() override {
        SyncTest::SetUp();
        // The server is given this file when it starts, so the key is written first. The stream is
        // a temporary and closes at the end of the statement.
        std::ofstream(KeysPath()) << StoreKeys{{{"test", key}}}.ToJsonText();
    }
    // The server on the settings file of the test store's key.
    void StartServer(bool forTests) {
        std::vector<std::string> options{"--store-keys", KeysPath()};
        if (forTests) options.push_back("--for-tests");
        server.Start(DbPath(), 0, {}, options);
        service->Init(server.url());
        LoadPlayer();
    }
    std::string KeysPath() const { return DbPath() + ".keys.json"; }
    // Turns the callback into a return value by running frames until it has been called. The
    // callback writes to a local variable, so waiting here also keeps that variable alive. If no
    // answer comes, the test fails and an empty verdict is returned.
    ReceiptVerdict Send(const std::string& receipt) {
        std::optional<ReceiptVerdict> verdict;
        VerifyPurchaseReq req;
        req.receipt = receipt;
        ServerReceiptVerifier(service).Verify(req, [&verdict](ReceiptVerdict v) { verdict = std::move(v); });
        EXPECT_TRUE(PumpUntil([&verdict] { return verdict.has_value(); }));
        return verdict.value_or(ReceiptVerdict{});
    }
    // The transaction id follows from the order id, TS-1 giving TX-TS-1, so equal arguments
    // describe the same purchase. The key is a parameter so that a test can sign with a wrong one.
    static std::string Receipt(const std::string& orderId, const std::string& key) {
        return StoreReceipt::Sign(ReceiptFacts{"test", "qv.coins_for_1", orderId, "TX-" + orderId, 1}, key);
    }
    // Each order is JSON text of its own. Only purchases with this order id count, so other orders
    // in the verdict do no harm.
    static size_t Credits(const ReceiptVerdict& verdict, const std::string& orderId) {
        size_t count = 0;
        for (const auto& order : verdict.orders) {
            const auto json = nlohmann::json::parse(order);
            if (json["name"] == "inAppPurchase" && json["data"]["orderId"] == orderId) ++count;
        }
        return count;
    }
    const std::string key = std::string(32, 'k') + "test-store";
    ServerProcess server;
};

TEST_F(PurchaseVerifyTest, TheServerCreditsAGenuineReceiptOnceAndRefusesAForgedOne) {
    StartServer(true);
    const ReceiptVerdict first = Send(Receipt("TS-1", key));
    ASSERT_EQ(first.kind, ReceiptVerdict::Kind::verified) << first.reason;
    EXPECT_EQ(Credits(first, "TS-1"), 1u);
    const ReceiptVerdict replay = Send(Receipt("TS-1", key));
    ASSERT_EQ(replay.kind, ReceiptVerdict::Kind::verified);
    EXPECT_EQ(Credits(replay, "TS-1"), 1u);  // the same queued order, not a second one

    // The receipt is well formed and names a known store; only the signing key is wrong, so the
    // refusal rests on the signature.
    const ReceiptVerdict forged = Send(Receipt("TS-2", std::string(40, 'x')));
    EXPECT_EQ(forged.kind, ReceiptVerdict::Kind::refused);
    EXPECT_EQ(forged.reason, "status 422");
    EXPECT_TRUE(forged.orders.empty());

    // A server that cannot be reached is "try again later", never a refusal.
    server.Kill();
    // Signed with the right key, so the missing server alone decides the verdict.
    const ReceiptVerdict offline = Send(Receipt("TS-3", key));
    EXPECT_EQ(offline.kind, ReceiptVerdict::Kind::unavailable);
}

TEST_F(PurchaseVerifyTest, AServerNotStartedForTestsRefusesTheTestStoresReceipts) {
    // Anyone holding the game can sign as the test store; a deployed server takes none.
    StartServer(false);
    // The same receipt is credited in the test above; only the start option differs. The status is
    // the one a forged receipt gets.
    const ReceiptVerdict verdict = Send(Receipt("TS-1", key));
    EXPECT_EQ(verdict.kind, ReceiptVerdict::Kind::refused);
    EXPECT_EQ(verdict.reason, "status 422");
    EXPECT_TRUE(verdict.orders.empty());
}

}  // namespace
