// An apply merges the device's record with the stored one; an update of the same
// player that commits in between must not be written over by a merge built from
// the record read before it.
#include <atomic>
#include <barrier>
#include <thread>

#include "ServerFixture.h"

namespace ServerTests {
namespace {

using Stage = Server::GameServer::WriteStage;
using Write = Server::PlayerStore::Write;

class ApplyRaceTest : public ServerTest {};

TEST_F(ApplyRaceTest, AWriteBuiltFromAnOlderVersionIsRefused) {
    const std::string secret = Create("p1");
    ASSERT_FALSE(secret.empty());
    const auto read = store->Find("p1");
    ASSERT_TRUE(read);
    const std::string one = Model::Players::PlayerFile::ToJsonText(Record("p1", 2));
    const std::string two = Model::Players::PlayerFile::ToJsonText(Record("p1", 3));
    EXPECT_EQ(store->StoreRecord("p1", one, {}, 1, read->version), Write::stored);
    EXPECT_EQ(store->StoreRecord("p1", two, {}, 2, read->version), Write::changedMeanwhile);
    EXPECT_EQ(store->Find("p1")->record, one);
    EXPECT_EQ(store->StoreRecord("nobody", two, {}, 3, 0), Write::unknownPlayer);
    EXPECT_EQ(store->StoreRecord("p1", two, {}, 4), Write::stored) << "without a version the write always happens";
}

TEST_F(ApplyRaceTest, AnUpdateCommittedBetweenTheApplysReadAndWriteIsKept) {
    const std::string secret = Create("p1");
    ASSERT_EQ(game->Handle(SyncPaths::update, UpdateBody("p1", secret, Record("p1", 2))).status, 200);
    // The update commits while the apply holds its merge of level 2.
    int updates = 0;
    game->SetWriteHook([&](Stage stage) {
        if (stage != Stage::received || updates++ > 0) return;
        EXPECT_EQ(game->Handle(SyncPaths::update, UpdateBody("p1", secret, Record("p1", 7))).status, 200);
    });
    const Server::Reply reply = game->Handle(SyncPaths::apply, ApplyBody("p1", secret, Record("p1", 1, 40)));
    ASSERT_EQ(reply.status, 200) << reply.body;
    const auto stored = store->Find("p1");
    EXPECT_EQ(HotelLevel(*stored->record), 7) << "the acknowledged update's progress stays";
    const PlayerDto merged = Model::Players::PlayerFile::FromJsonText(*stored->record);
    ASSERT_TRUE(merged.items);
    EXPECT_EQ(merged.items->at(0).amount, 40) << "the device's own sections are still the apply's";
    const auto sent = ParseJson<ApplyResp>(reply.body).player;
    ASSERT_TRUE(sent && sent->IsValid());
    EXPECT_EQ(HotelLevel(sent->data), 7) << "the reply carries what was stored";
}

TEST_F(ApplyRaceTest, AnApplyWhoseRecordKeepsChangingIsRefusedAndWritesNothing) {
    const std::string secret = Create("p1");
    int level = 10;
    game->SetWriteHook([&](Stage stage) {
        if (stage == Stage::received && level < 100)
            store->StoreRecord("p1", Model::Players::PlayerFile::ToJsonText(Record("p1", ++level)), {}, 1);
    });
    const Server::Reply reply = game->Handle(SyncPaths::apply, ApplyBody("p1", secret, Record("p1", 1)));
    EXPECT_EQ(reply.status, 409);
    EXPECT_EQ(HotelLevel(*store->Find("p1")->record), level);
}

// Two threads at once, many rounds: an update to a new level and an apply of an
// older device record. Whatever the order, the stored level is the update's.
TEST_F(ApplyRaceTest, RacingApplyAndUpdateNeverLoseTheUpdate) {
    const std::string secret = Create("p1");
    constexpr int rounds = 300;
    int lost = 0;
    for (int round = 0; round < rounds; ++round) {
        ASSERT_EQ(game->Handle(SyncPaths::update, UpdateBody("p1", secret, Record("p1", 1))).status, 200);
        const std::string update = UpdateBody("p1", secret, Record("p1", round + 2));
        const std::string apply = ApplyBody("p1", secret, Record("p1", 1));
        std::barrier start(2);
        int applied = 0;
        int updated = 0;
        std::thread applier([&] {
            start.arrive_and_wait();
            applied = game->Handle(SyncPaths::apply, apply).status;
        });
        start.arrive_and_wait();
        updated = game->Handle(SyncPaths::update, update).status;
        applier.join();
        ASSERT_EQ(updated, 200);
        ASSERT_EQ(applied, 200);
        if (HotelLevel(*store->Find("p1")->record) != round + 2) ++lost;
    }
    EXPECT_EQ(lost, 0) << "of " << rounds << " rounds";
}

}  // namespace
}  // namespace ServerTests
