/*
 * Drives receipt checking through the game server's own request handler and then reads what was
 * left behind: the reply, the player's queued orders, the list of purchases, and the text printed
 * by the server program. The receipts object works on the fixture's store and on the same database
 * file, so one verified receipt shows up both as a queued order and as a listed purchase. The
 * credit counts as queued until a stored record names its order as executed. Receipts are signed
 * here with a test key, so a case can break one part of a genuine receipt and leave the rest
 * intact.
 */
#include <cstdio>
#include <string>

#include <nlohmann/json.hpp>

#include "ServerFixture.h"
#include "platform/time/Clock.h"
#include "progress/sync/PurchaseRecords.h"
#include "server/PurchaseReceipts.h"
#include "services/purchasing/StoreKeys.h"
#include "services/purchasing/StoreReceipt.h"

using namespace ServerTests;
using Core::AppModule::Purchasing::ReceiptFacts;
using Core::AppModule::Purchasing::StoreKeys;
namespace StoreReceipt = Core::AppModule::Purchasing::StoreReceipt;

namespace {

class PurchaseReceiptsTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // Needs the base SetUp first: it is built on the store and the folder made there. The only
        // key belongs to the store named "test", so a receipt naming another store has nothing to
        // be checked against.
        receipts = std::make_unique<Server::PurchaseReceipts>(*store, (folder / "server.db").string(),
                                                              Server::ReceiptKeys{StoreKeys{{{"test", Key()}}}, true});
        // Without this the game has no handler for the verify path that each test calls.
        receipts->RegisterWith(*game);
        secret = Create("p1");
        otherSecret = Create("p2");
    }
    void TearDown() override {
        // Goes before the base TearDown, which destroys the store this object was built on and
        // deletes the folder with its file.
        receipts.reset();
        ServerTest::TearDown();
    }
    static std::string Key() { return std::string(40, 'r'); }
    // The transaction id follows from the order id: "TS-1" gives "TX-TS-1", which the tests look
    // for later. Passing another key gives a well-formed receipt with a wrong signature.
    static std::string Receipt(const std::string& productId, const std::string& orderId, const std::string& key = Key()) {
        return StoreReceipt::Sign(ReceiptFacts{"test", productId, orderId, "TX-" + orderId, 1'800'000'000'000}, key);
    }
    // When no secret is passed, p1 gets its own and any other id gets p2's, so a case about a
    // third player has to bring a secret.
    Server::Reply Verify(const std::optional<std::string>& receipt, const std::string& id = "p1",
                         std::optional<std::string> withSecret = std::nullopt) {
        VerifyPurchaseReq req;
        req.auth = Auth(id, withSecret ? withSecret : (id == "p1" ? secret : otherSecret));
        req.receipt = receipt;
        req.currency = "USD";
        req.price = 0.99;
        return game->Handle(PurchasePaths::verify, WriteJson(req));
    }
    // The player's queued inAppPurchase orders.
    std::vector<nlohmann::json> Credits(const std::string& id) {
        std::vector<nlohmann::json> credits;
        for (const auto& order : store->PendingOrders(id)) {
            if (order.name == "inAppPurchase") credits.push_back(nlohmann::json::parse(order.data));
        }
        return credits;
    }

    std::unique_ptr<Server::PurchaseReceipts> receipts;
    std::string secret, otherSecret;
};

TEST_F(PurchaseReceiptsTest, AVerifiedReceiptQueuesOneCreditAndAReplayNone) {
    const Server::Reply first = Verify(Receipt("qv.coins_for_1", "TS-1"));
    ASSERT_EQ(first.status, 200) << first.body;
    const auto resp = ParseJson<VerifyPurchaseResp>(first.body);
    EXPECT_EQ(resp.orderId, "TS-1");
    EXPECT_FALSE(resp.repeated);
    const auto payload = OpenPayload(resp.payload);
    ASSERT_TRUE(payload && payload->commands);
    ASSERT_EQ(payload->commands->size(), 1u);
    const auto order = nlohmann::json::parse(payload->commands->front());
    EXPECT_EQ(order["name"], "inAppPurchase");
    // Product, order and transaction come from the signed receipt; the currency and price equal
    // those sent in the request.
    EXPECT_EQ(order["data"], (nlohmann::json{{"productId", "qv.coins_for_1"}, {"orderId", "TS-1"}, {"receiptId", "TX-TS-1"},
                                             {"currency", "USD"}, {"price", 0.99}}));

    // The same receipt is answered with 200 again, not with an error, so a client that lost the
    // first reply can repeat the call. Only the flag differs, and the queue still holds one
    // credit.
    const Server::Reply again = Verify(Receipt("qv.coins_for_1", "TS-1"));
    ASSERT_EQ(again.status, 200);
    EXPECT_TRUE(ParseJson<VerifyPurchaseResp>(again.body).repeated);
    EXPECT_EQ(Credits("p1").size(), 1u);
    // Another player cannot use the same order.
    EXPECT_EQ(Verify(Receipt("qv.coins_for_1", "TS-1"), "p2").status, 409);
    EXPECT_TRUE(Credits("p2").empty());

    const auto listed = receipts->List();
    ASSERT_EQ(listed.size(), 1u);
    EXPECT_EQ(listed[0].playerId, "p1");
    EXPECT_EQ(listed[0].transactionId, "TX-TS-1");
    EXPECT_FALSE(listed[0].credited);
}

TEST_F(PurchaseReceiptsTest, RefusedRequestsCreditNothing) {
    const std::string good = Receipt("qv.coins_for_1", "TS-9");
    auto tampered = nlohmann::json::parse(good);
    // The payload is a string inside the receipt's JSON, so this edit leaves the JSON valid and
    // the signature as it was. Eleven characters are cut, the length of "coins_for_1".
    tampered["payload"] = tampered["payload"].get<std::string>().replace(
        tampered["payload"].get<std::string>().find("coins_for_1"), 11, "pack_for_120");
    auto otherStore = nlohmann::json::parse(good);
    otherStore["store"] = "apple";
    struct Case {
        const char* name;
        std::optional<std::string> receipt;
        std::string id;
        std::optional<std::string> secret;
        int status;
    };
    const Case cases[] = {
        {"signed with another key", Receipt("qv.coins_for_1", "TS-9", std::string(40, 'x')), "p1", std::nullopt, 422},
        {"payload changed after signing", tampered.dump(), "p1", std::nullopt, 422},
        {"a store without a key", otherStore.dump(), "p1", std::nullopt, 422},
        {"a product the game does not sell", Receipt("qv.not_sold", "TS-9"), "p1", std::nullopt, 422},
        {"no receipt", std::nullopt, "p1", std::nullopt, 422},
        {"not a receipt", std::string("{\"store\": 1}"), "p1", std::nullopt, 422},
        {"wrong secret", good, "p1", std::string("nope"), 403},
        {"unknown player", good, "p3", std::string("nope"), 403},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(Verify(c.receipt, c.id, c.secret).status, c.status) << c.name;
    }
    // Text that does not parse is a bad request (400); an object that parses but carries no auth
    // is unauthorised (401).
    EXPECT_EQ(game->Handle(PurchasePaths::verify, "{not json").status, 400);
    EXPECT_EQ(game->Handle(PurchasePaths::verify, "{}").status, 401);
    // Six of the eight cases name order TS-9. Had a refusal claimed that order, it would appear
    // here or spoil the genuine receipt sent last.
    EXPECT_TRUE(Credits("p1").empty());
    EXPECT_TRUE(receipts->List().empty());
    // The genuine receipt still goes through afterwards.
    EXPECT_EQ(Verify(good).status, 200);
}

TEST_F(PurchaseReceiptsTest, TheProgramListsVerifiedPurchases) {
    ASSERT_EQ(Verify(Receipt("qv.coins_for_1", "TS-1")).status, 200);
    ASSERT_EQ(Verify(Receipt("qv.pack_for_10", "TS-2"), "p2").status, 200);
    // p1 runs its order (the next upload names it executed).
    const std::string creditId = store->PendingOrders("p1").front().id;
    // Naming the credit's id among the executed orders is what turns p1's line from queued to
    // credited; p2 uploads nothing and stays queued.
    ASSERT_EQ(store->StoreRecord("p1", Model::Players::PlayerFile::ToJsonText(Record("p1", 1)), {creditId}, 1),
              Server::PlayerStore::Write::stored);
    // The users of the store go before the store itself, and all of them before the program opens
    // the same file in its own process.
    receipts.reset();
    game.reset();
    store.reset();

    const std::string command = std::string(HOTEL_SERVER_PATH) + " purchases --db " + (folder / "server.db").string();
    FILE* pipe = ::popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string out;
    char buffer[512];
    while (size_t n = std::fread(buffer, 1, sizeof buffer, pipe)) out.append(buffer, n);
    // The pipe has been read to its end by now. A status of 0 means the program exited normally
    // with code 0.
    EXPECT_EQ(::pclose(pipe), 0);
    std::vector<std::string> lines;
    // Takes only lines that end in a newline: "a\nb\n" gives "a" and "b", and a last piece without
    // a newline is left out.
    for (size_t start = 0, end; (end = out.find('\n', start)) != std::string::npos; start = end + 1)
        lines.push_back(out.substr(start, end - start));
    ASSERT_EQ(lines.size(), 2u) << out;
    // The leading tab shows that another column comes first; its value is not checked.
    EXPECT_NE(lines[0].find("\tTS-1\tp1\tqv.coins_for_1\ttest\tTX-TS-1\tcredited"), std::string::npos) << lines[0];
    EXPECT_NE(lines[1].find("\tTS-2\tp2\tqv.pack_for_10\ttest\tTX-TS-2\tqueued"), std::string::npos) << lines[1];
    // The key is nowhere in what the program says.
    EXPECT_EQ(out.find(Key()), std::string::npos);
}

TEST_F(PurchaseReceiptsTest, TheMaxGrossIsTheDearestPurchaseOfThePlayerInTheLastThirtyDays) {
    // A refused request comes back as its negated status, 404 as -404, so it cannot be confused
    // with an amount.
    const auto maxGross = [](Server::PurchaseReceipts& from, const std::string& path) {
        const Server::Reply reply = from.MaxGross(path);
        return reply.status == 200 ? nlohmann::json::parse(reply.body).at("maxGross").get<double>() : -reply.status;
    };
    EXPECT_EQ(maxGross(*receipts, "/api/v1/app/qv/user/p1/max-gross"), 0.0);
    ASSERT_EQ(Verify(Receipt("qv.pack_for_10", "TS-1")).status, 200);
    ASSERT_EQ(Verify(Receipt("qv.coins_for_1", "TS-2")).status, 200);
    ASSERT_EQ(Verify(Receipt("qv.pack_for_10", "TS-3"), "p2").status, 200);
    // Verify sends a price of 0.99 each time, so 9.99 cannot come from the request: it belongs to
    // the product.
    EXPECT_EQ(maxGross(*receipts, "/api/v1/app/qv/user/p1/max-gross"), 9.99);
    // An unknown player is answered with 0, while an address without an id or with another ending
    // is not found.
    EXPECT_EQ(maxGross(*receipts, "/api/v1/app/qv/user/nobody/max-gross"), 0.0);
    EXPECT_EQ(maxGross(*receipts, "/api/v1/app/qv/user//max-gross"), -404);
    EXPECT_EQ(maxGross(*receipts, "/api/v1/app/qv/user/p1/gross"), -404);
    // A month later the purchases no longer count.
    const int64_t later = Platform::Clock::UtcNowMillis() + int64_t{31} * 24 * 3600 * 1000;
    // A second instance on the same data, with its clock 31 days ahead. That span is 2,678,400,000
    // ms, more than 32 bits hold, hence the int64_t factor above.
    Server::PurchaseReceipts aMonthLater(*store, (folder / "server.db").string(), {}, [later] { return later; });
    EXPECT_EQ(maxGross(aMonthLater, "/api/v1/app/qv/user/p1/max-gross"), 0.0);
}

}  // namespace
