// Faults the sync must survive without losing progress: the server killed in the
// middle of uploads, the game killed during a save, and replies that break off,
// never come, or are no HTTP or no JSON.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "SyncFixture.h"
#include "platform/files/WriteQueue.h"
#include "progress/sync/SyncProgressManager.h"
#include "TestServers.h"
#include "server/PlayerStore.h"

namespace SyncTests {
namespace {

using Model::Players::PlayerFile;
using Model::Players::PlayerItemId;

class FaultTest : public SyncTest {
protected:
    void SetUp() override {
        SyncTest::SetUp();
        server.Start(DbPath());
        service->Init(server.url());
        // The 5 s wait before a retry passes in 0.5 s of real time.
        ::Platform::Time::SetTimeScale(10);
    }

    std::optional<std::string> StoredRecord(const std::string& id) {
        Server::PlayerStore store(DbPath());
        return store.Find(id)->record;
    }

    // The server's copy and the player file both hold the player's last save.
    void ExpectNothingLost(const Model::Players::Player& player) {
        const std::string last = PlayerFile::ToJsonText(player.ToDto());
        // The server's copy is all of it but the secret, which stays on the device.
        EXPECT_EQ(StoredRecord(*player.userId), Core::Managers::SyncProgressManager::SerializePlayerProgress(player.ToDto()))
            << "the server's copy is the last save";
        EXPECT_EQ(PlayerFile::ToJsonText(PlayerFile::Read(PlayerFilePath())), last) << "the player file is the last save";
    }

    void Save(Model::Players::Player& player) {
        player.items.AddAmount(PlayerItemId::gem, 1);
        player.SavePlayerProgress(true, true, false);
    }

    ServerProcess server;
};

// The server dies at a known point of an upload: after reading it and before
// committing it, or after committing it and before answering. It comes back on
// another free port behind the proxy the client talks to (whose port the test
// holds throughout), and the retries get the last save through.
TEST_F(FaultTest, ServerKilledDuringAnUploadAndRestarted) {
    const char* points[] = {"received:3", "committed:3"};
    for (const char* point : points) {
        SCOPED_TRACE(point);
        server.Kill();
        server.Start(DbPath(), 0, point);
        ScriptedServer proxy(server.url());
        service->Init(proxy.url());
        auto player = LoadPlayer();
        Save(*player);
        ASSERT_TRUE(UploadsSettle());
        Save(*player);
        ASSERT_TRUE(UploadsSettle());
        // The third write kills the server.
        Save(*player);
        ASSERT_TRUE(PumpUntil([&] { return proxy.Seen().size() >= 4; }));
        EXPECT_EQ(server.WaitForExit(), 128 + SIGKILL);
        EXPECT_TRUE(manager->uploadBusy()) << "the upload waits to be tried again";
        Save(*player);
        PumpFor(0.3);
        server.Start(DbPath());
        proxy.ForwardTo(server.url());
        ASSERT_TRUE(UploadsSettle(60));
        ExpectNothingLost(*player);
        // The next case starts as a new install (the store keeps this player).
        MakeClient();
        Platform::Files::WriteQueue::Shared().WaitAll();
        for (const auto& entry : std::filesystem::directory_iterator(folder))
            if (entry.path().filename().string().rfind("server.db", 0) != 0) std::filesystem::remove_all(entry.path());
    }
}

TEST_F(FaultTest, GameKilledDuringASave) {
    auto player = LoadPlayer();
    Save(*player);
    ASSERT_TRUE(UploadsSettle());
    const pid_t child = fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // Saves as fast as it can until it is killed.
        for (int i = 0;; ++i) {
            player->items.AddAmount(PlayerItemId::gem, 1);
            PlayerFile::Write(PlayerFilePath(), player->ToDto(), Core::Constants::encryptPlayerFile);
        }
    }
    usleep(200'000);
    kill(child, SIGKILL);
    waitpid(child, nullptr, 0);

    // The file is one whole save, at least as far as the last upload.
    const auto onDisk = PlayerFile::Read(PlayerFilePath());
    int gems = 0;
    for (const auto& item : *onDisk.items)
        if (item.id == "gem") gems = int(item.amount);
    EXPECT_GE(gems, player->items.GetAmount(PlayerItemId::gem));
    MakeClient();
    service->Init(server.url());
    auto restarted = LoadPlayer();
    EXPECT_EQ(restarted->items.GetAmount(PlayerItemId::gem), gems) << "the next run starts from that save";
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        EXPECT_EQ(entry.path().filename().string().find("unreadable"), std::string::npos);
}

TEST_F(FaultTest, BrokenRepliesToAnUpload) {
    struct Case {
        const char* fault;
        ScriptStep step;
        int tries;  // the tries of one upload that meet it
    };
    const Case cases[] = {
        {"a dropped connection", {ScriptStep::drop, 0, ""}, 3},
        {"a time-out", {ScriptStep::hang, 0, ""}, 3},
        {"garbage bytes", {ScriptStep::garbage, 0, ""}, 3},
        {"a truncated body", {ScriptStep::truncated, 0, ""}, 3},
        // An answer ends the call: it is not tried again, the next save uploads.
        {"a reply that is no JSON", {ScriptStep::reply, 200, "<html>oops</html>"}, 1},
    };
    ScriptedServer proxy(server.url());
    service->Init(proxy.url());
    auto player = LoadPlayer();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.fault);
        // Every try of the upload meets the fault; the retry or the next save gets through.
        for (int i = 0; i < c.tries; ++i) proxy.Push(c.step);
        Save(*player);
        ASSERT_TRUE(UploadsSettle(60));
        Save(*player);
        ASSERT_TRUE(UploadsSettle(60));
        ExpectNothingLost(*player);
    }
}

}  // namespace
}  // namespace SyncTests
