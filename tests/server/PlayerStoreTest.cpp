// Changes made at the same time share commits; each must still be stored whole,
// in its order, and be there for the next process that opens the file.
#include <atomic>
#include <string>
#include <thread>
#include <vector>

#include "ServerFixture.h"

namespace ServerTests {
namespace {

class PlayerStoreTest : public ServerTest {};

TEST_F(PlayerStoreTest, ChangesFromManyThreadsAtOnceAreEachStoredAndReadByTheNextOpening) {
    constexpr int players = 24;
    constexpr int writes = 30;
    for (int p = 0; p < players; ++p) ASSERT_TRUE(store->Create("p" + std::to_string(p), "hash", std::nullopt, 1));
    std::vector<std::thread> threads;
    std::atomic<int> refused{0};
    for (int p = 0; p < players; ++p) {
        threads.emplace_back([&, p] {
            const std::string id = "p" + std::to_string(p);
            for (int w = 1; w <= writes; ++w) {
                const auto read = store->Find(id);
                const std::string text = Model::Players::PlayerFile::ToJsonText(Record(id, w));
                if (store->StoreRecord(id, text, {"order-" + std::to_string(w)}, w, read->version) !=
                    Server::PlayerStore::Write::stored)
                    ++refused;
            }
        });
    }
    for (auto& thread : threads) thread.join();
    EXPECT_EQ(refused, 0) << "each player has one writer: no write is stale";
    EXPECT_FALSE(store->Create("p0", "hash", std::nullopt, 2)) << "a taken id stays taken";
    store.reset();
    Server::PlayerStore reopened((folder / "server.db").string());
    for (int p = 0; p < players; ++p) {
        const std::string id = "p" + std::to_string(p);
        const auto player = reopened.Find(id);
        ASSERT_TRUE(player && player->record);
        EXPECT_EQ(player->version, writes);
        EXPECT_EQ(HotelLevel(*player->record), writes);
        EXPECT_EQ(reopened.ExecutedOrders(id).size(), size_t(writes));
    }
}

// The reads go through a connection of their own, which sees each change as soon
// as it is acknowledged; a store in memory has only the one connection.
TEST_F(PlayerStoreTest, AReadSeesTheChangeJustAcknowledgedInAFileAndInMemory) {
    for (const std::string& path : {(folder / "reads.db").string(), std::string(":memory:")}) {
        SCOPED_TRACE(path);
        Server::PlayerStore fresh(path);
        ASSERT_TRUE(fresh.Create("p", "hash", std::nullopt, 1));
        EXPECT_EQ(fresh.Find("p")->version, 0);
        const std::string order = fresh.QueueOrder("p", "rewardItems", R"({"gem":1})", 2);
        ASSERT_EQ(fresh.PendingOrders("p").size(), 1u);
        const std::string text = Model::Players::PlayerFile::ToJsonText(Record("p", 3));
        ASSERT_EQ(fresh.StoreRecord("p", text, {order}, 3, 0), Server::PlayerStore::Write::stored);
        EXPECT_EQ(fresh.Find("p")->version, 1);
        EXPECT_EQ(fresh.Find("p")->record, text);
        EXPECT_TRUE(fresh.PendingOrders("p").empty());
        EXPECT_EQ(fresh.ExecutedOrders("p"), std::vector<std::string>{order});
    }
}

}  // namespace
}  // namespace ServerTests
