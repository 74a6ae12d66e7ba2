/*
 * Checks how the game gets its player at start, from the server, the local file or both, mostly
 * against the real server program. Load runs the manager's InitialLoadPlayer, whose outcome holds
 * an error on the left or the player on the right. A restart is played by MakeClient, so only what
 * lies in the data folder and in the server's database carries over; the new service needs Init
 * before it can reach a server. Tests open a PlayerStore on that same database to read or change
 * the server's copy. Uploads must settle before such a look, since they run behind the save that
 * started them.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>

#include "SyncFixture.h"
#include "TestServers.h"
#include "foundation/core/files/FileUtils.h"
#include "platform/files/AtomicFile.h"
#include "progress/sync/PlayerSecretFile.h"
#include "platform/Log.h"
#include "platform/time/Clock.h"
#include "server/PlayerStore.h"

namespace SyncTests {
namespace {

using Model::Players::Player;
using Model::Players::PlayerDto;
using Model::Players::PlayerFile;

class InitialLoadTest : public SyncTest {
protected:
    void SetUp() override {
        // The base class makes the data folder in which DbPath lies, so it has to run before the
        // server starts.
        SyncTest::SetUp();
        server.Start(DbPath());
        service->Init(server.url());
    }

    // A local player file as an earlier run left it.
    PlayerDto WriteLocalPlayer(const std::string& userId) {
        // A new record under the given id. No secret file is written with it, which the test of a
        // refused call relies on.
        PlayerDto dto = Player(userId).ToDto();
        PlayerFile::Write(PlayerFilePath(), dto, Core::Constants::encryptPlayerFile);
        return dto;
    }

    ServerProcess server;
};

TEST_F(InitialLoadTest, AFirstStartCreatesThePlayerOnTheServerAndKeepsItsSecret) {
    auto outcome = Load();
    ASSERT_FALSE(outcome.isLeft) << outcome.left.message;
    EXPECT_TRUE(outcome.right.firstStart);
    const std::string id = *outcome.right.player->userId;
    EXPECT_EQ(id.size(), 36u);
    EXPECT_TRUE(manager->initialized());
    // The secret is filed under the id the server gave, and without it later calls for this player
    // are refused.
    EXPECT_TRUE(Core::Managers::PlayerSecretFile::Load(id).has_value());
    EXPECT_FALSE(std::filesystem::exists(PlayerFilePath())) << "a fresh player is written by its first command";
    Server::PlayerStore store(DbPath());
    EXPECT_TRUE(store.Find(id).has_value());
}

TEST_F(InitialLoadTest, ApplyTakesOnlyTheFiveServerSectionsAndKeepsTheRestOfTheLocalFile) {
    auto player = LoadPlayer();
    // The first load wrote no record, so this upload is what gives the store one to read and
    // change below.
    player->SavePlayerProgress(true, true, false);  // the server now holds the record
    // An upload still on its way could overwrite the record changed below.
    ASSERT_TRUE(UploadsSettle());

    // Meanwhile the server's copy moved on in a synchronised section and another one.
    Server::PlayerStore store(DbPath());
    PlayerDto onServer = PlayerFile::FromJsonText(*store.Find(*player->userId)->record);
    onServer.progress->hotels.at(0).level = 7;
    // The two copies differ in both sections: the server has level 7 and 999 gems, the device its
    // old level and 3 gems. Only a merge gives level 7 with 3 gems; neither copy taken whole does.
    onServer.items = std::vector<Model::Players::ItemDto>{{"gem", 999}};
    store.StoreRecord(*player->userId, PlayerFile::ToJsonText(onServer), {}, 1);

    PlayerDto local = player->ToDto();
    local.items = std::vector<Model::Players::ItemDto>{{"gem", 3}};
    PlayerFile::Write(PlayerFilePath(), local, Core::Constants::encryptPlayerFile);
    // The player in memory must not answer for the file, so the load below starts from a new
    // manager.
    MakeClient();
    service->Init(server.url());
    auto merged = LoadPlayer();
    EXPECT_EQ(merged->ToDto().progress->hotels.at(0).level, 7) << "progress is the server's";
    EXPECT_EQ(merged->items.GetAmount(Model::Players::PlayerItemId::gem), 3) << "items are the device's";
}

TEST_F(InitialLoadTest, OfflineAStartWithALocalFileGoesOnAndOneWithoutFails) {
    const PlayerDto local = WriteLocalPlayer("local-player-1");
    const RefusingPort offline;
    // The real server keeps running; only the address changes, to a port that refuses connections.
    service->Init(offline.url());
    auto withFile = Load();
    ASSERT_FALSE(withFile.isLeft) << withFile.left.message;
    EXPECT_EQ(withFile.right.player->userId, "local-player-1");
    // The whole record is compared, so an offline load that changed or dropped a section would
    // fail here.
    EXPECT_EQ(withFile.right.player->ToDto(), local);

    std::filesystem::remove(PlayerFilePath());
    MakeClient();
    service->Init(offline.url());
    auto without = Load();
    ASSERT_TRUE(without.isLeft);
    // Marked as a network error, so the caller can tell a missing connection from a bad reply.
    EXPECT_TRUE(without.left.isNetworkError);
    EXPECT_FALSE(manager->initialized());
}

TEST_F(InitialLoadTest, AReplyWithoutTimeLeavesTheServerClock) {
    // An hour is 3,600,000 ms. With the clock already off by that much, a missing time read as
    // zero or as the device's own would move the offset far beyond the 50 ms allowed.
    Core::Utils::ServerTime::SetTime(::Platform::Clock::UtcNowMillis() + 3'600'000);
    const int64_t offset = Core::Utils::ServerTime::GetOffset();
    ScriptedServer scripted;
    scripted.Push(200, R"({"userId":"p-1","showFbConnect":true})");
    service->Init(scripted.url());
    auto outcome = Load();
    ASSERT_FALSE(outcome.isLeft) << outcome.left.message;
    EXPECT_NEAR(double(Core::Utils::ServerTime::GetOffset()), double(offset), 50.0);
}

TEST_F(InitialLoadTest, ACallWithAnotherPlayersIdButWithoutItsSecretIsRefusedAndThePlayerStaysOnTheLocalFile) {
    // This load creates the player on the server and saves its secret, which the test then
    // deletes.
    const std::string victim = *LoadPlayer()->userId;
    // Another device that knows only the id (or one whose secret was lost): its local
    // file names the player.
    Core::Utils::FileUtils::Delete(Core::Managers::PlayerSecretFile::Path());
    WriteLocalPlayer(victim);
    MakeClient();
    service->Init(server.url());
    ::Platform::LogCapture capture;
    auto outcome = Load();
    // Not locked out in a retry that cannot succeed: the local record plays, and
    // the server's copy is neither read nor written.
    ASSERT_FALSE(outcome.isLeft) << outcome.left.message;
    EXPECT_EQ(outcome.right.player->userId, victim);
    // No payload means that the player came from the local file alone.
    EXPECT_FALSE(outcome.right.data.responsePayloadDto.has_value());
    EXPECT_TRUE(manager->secretRefused());
    // Syncing stays off after the refusal; otherwise the next save would try to put this local
    // record in place of the real player's.
    EXPECT_FALSE(manager->isCanSyncUser());
    EXPECT_TRUE(capture.Contains("refused the secret of player " + victim));
    EXPECT_FALSE(Core::Utils::FileUtils::Exists(Core::Managers::PlayerSecretFile::Path()));
}

TEST_F(InitialLoadTest, AFileThatLostItsSecretIsRestoredFromThePlayerFileWhichNeverUploadsIt) {
    auto first = LoadPlayer();
    const std::string id = *first->userId;
    const auto secret = Core::Managers::PlayerSecretFile::Load(id);
    ASSERT_TRUE(secret);
    EXPECT_EQ(first->serverSecret, secret);
    // Saving writes the player file, which keeps the secret, and uploads the record, which must
    // not. The checks below look at each copy.
    first->SavePlayerProgress(true, true, false);
    ASSERT_TRUE(UploadsSettle());
    EXPECT_EQ(PlayerFile::Read(PlayerFilePath()).serverSecret, secret);
    {
        // The block closes this store before the new client has the server work on the same
        // database.
        Server::PlayerStore store(DbPath());
        const auto stored = store.Find(id);
        ASSERT_TRUE(stored && stored->record);
        // Searched as plain text, so the secret is found in whatever member it might sit; the
        // member's name is searched for separately.
        EXPECT_EQ(stored->record->find(*secret), std::string::npos) << "the upload carries no secret";
        EXPECT_EQ(stored->record->find("serverSecret"), std::string::npos);
    }

    // A data folder restored without the secret file: the player file's copy restores it.
    Core::Utils::FileUtils::Delete(Core::Managers::PlayerSecretFile::Path());
    MakeClient();
    service->Init(server.url());
    auto outcome = Load();
    ASSERT_FALSE(outcome.isLeft) << outcome.left.message;
    EXPECT_EQ(outcome.right.player->userId, id);
    EXPECT_FALSE(manager->secretRefused());
    EXPECT_TRUE(manager->isCanSyncUser());
    // The secret is the old one, put back in its own file, not a new one issued by the server.
    EXPECT_EQ(Core::Managers::PlayerSecretFile::Load(id), secret);
}

TEST_F(InitialLoadTest, AnUnreadableLocalFileIsKeptAsideAndANewPlayerIsMade) {
    std::ofstream(PlayerFilePath(), std::ios::binary) << "\x01garbage that does not decipher";
    ::Platform::LogCapture capture;
    auto outcome = Load();
    ASSERT_FALSE(outcome.isLeft) << outcome.left.message;
    EXPECT_TRUE(outcome.right.firstStart);
    int kept = 0;
    // With position 0, rfind matches only at the start of the name, so the varying end does not
    // matter.
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename().string().rfind("Player.json.unreadable-", 0) == 0) ++kept;
    EXPECT_EQ(kept, 1);
    EXPECT_TRUE(capture.Contains("Kept the unreadable local player file"));
}

TEST_F(InitialLoadTest, ALocalFileWhoseIdIsNullIsAppliedUnderANewId) {
    // The id is the word null as text, a valid string that would pass a check for a missing or
    // empty id.
    WriteLocalPlayer("null");
    auto player = LoadPlayer();
    ASSERT_TRUE(player);
    EXPECT_NE(*player->userId, "null");
    EXPECT_EQ(player->userId->size(), 36u);
    Server::PlayerStore store(DbPath());
    // The new id came from the server, so the player can sync from now on.
    EXPECT_TRUE(store.Find(*player->userId).has_value());
}

TEST_F(InitialLoadTest, DeveloperSwitchesStartWithoutTheServer) {
    WriteFlag("use-zero-player");
    auto zero = LoadPlayer();
    EXPECT_EQ(zero->userId, "zeroPlayer");
    // The same call writes the file and uploads for an ordinary player; here it must do neither.
    zero->SavePlayerProgress(true, true, false);
    EXPECT_FALSE(std::filesystem::exists(PlayerFilePath())) << "the zero player is never saved";
    EXPECT_FALSE(manager->uploadBusy()) << "nor uploaded";
    // Removed before the next WriteFlag, because that call reloads the switches and would find
    // both set.
    std::filesystem::remove(folder / "use-zero-player");

    WriteFlag("no-server-sync");
    // With no local file and no server, an ordinary load fails, as the offline test shows. Success
    // here proves that the server is not asked.
    server.Stop();
    MakeClient();
    auto outcome = Load();
    ASSERT_FALSE(outcome.isLeft);
    EXPECT_EQ(outcome.right.player->userId, "fakeLocalUserId");
    EXPECT_FALSE(outcome.right.firstStart);
}

TEST_F(InitialLoadTest, TheServerStopsCleanlyOnSigterm) { EXPECT_EQ(server.Stop(), 0); }

// The secret is written on the data folder's writer thread: on a disk whose flushes take
// 50 ms its save does not wait for them, a read of it waits for the write, and the file
// is its owner's alone.
TEST_F(InitialLoadTest, TheSecretIsSavedWithoutWaitingForTheDiskAndReadBackOwnerOnly) {
    using Core::Managers::PlayerSecretFile;
    ::Platform::Files::SetFlushDelayForTests(std::chrono::milliseconds(50));
    const auto start = std::chrono::steady_clock::now();
    PlayerSecretFile::Save("player-1", "first");
    PlayerSecretFile::Save("player-1", "second");
    // Taken before the load, which does wait for the disk. A single flush lasts 50 ms, so staying
    // below that shows that neither save waited for one.
    const auto took = std::chrono::steady_clock::now() - start;
    // The second value comes back, so queued writes keep their order and the last save wins.
    EXPECT_EQ(PlayerSecretFile::Load("player-1"), std::optional<std::string>("second"));
    EXPECT_EQ(PlayerSecretFile::Load("player-2"), std::nullopt);
    ::Platform::Files::SetFlushDelayForTests(std::chrono::milliseconds(0));
    EXPECT_LT(took, std::chrono::milliseconds(50));
    // The mask drops the file type and special bits, leaving read, write and execute; the rest
    // must equal mode 0600 exactly.
    EXPECT_EQ(std::filesystem::status(PlayerSecretFile::Path()).permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_read | std::filesystem::perms::owner_write);
}

}  // namespace
}  // namespace SyncTests
