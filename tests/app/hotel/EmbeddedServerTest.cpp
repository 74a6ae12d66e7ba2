// The game server started beside the game: launched without waiting, then asked whether
// it listens, so that the game's frames go on while it starts.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "hotel/EmbeddedServer.h"
#include "platform/files/AtomicFile.h"
#include "support/TempFolder.h"

namespace {

using HotelApp::EmbeddedServer;
using Clock = std::chrono::steady_clock;

// A stand-in for hotel-server: a shell script that ignores the server's arguments.
std::string Program(const TestSupport::TempFolder& folder, const std::string& body) {
    const std::string path = folder.Write("server.sh", "#!/bin/sh\n" + body + "\n");
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

// Asks until the answer comes (at most 20 s).
std::optional<bool> Answer(EmbeddedServer& server) {
    const auto until = Clock::now() + std::chrono::seconds(20);
    std::optional<bool> listening;
    while (!(listening = server.Poll(50)) && Clock::now() < until) {
    }
    return listening;
}

TEST(EmbeddedServerTest, AServerThatTakesItsTimeIsLaunchedAtOnceAndAskedUntilItListens) {
    const TestSupport::TempFolder folder;
    EmbeddedServer server;
    const auto start = Clock::now();
    server.Launch(Program(folder, "sleep 0.4\necho 'listening on 127.0.0.1:4321'\nexec sleep 30"), folder / "db/server.sqlite");
    EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(300)) << "the launch waits for nothing";
    EXPECT_EQ(server.Poll(), std::nullopt);
    EXPECT_TRUE(server.url().empty());
    EXPECT_EQ(Answer(server), std::optional<bool>(true));
    EXPECT_EQ(server.url(), "http://127.0.0.1:4321");
    EXPECT_EQ(server.Poll(), std::optional<bool>(true)) << "asked again: the same answer";
    EXPECT_TRUE(std::filesystem::exists(folder / "db/server-store-keys.json"));
    EXPECT_TRUE(server.running());
    server.Stop();
    EXPECT_FALSE(server.running());
}

TEST(EmbeddedServerTest, ANewStoreKeyFileIsWrittenAsideOwnerOnlyAndTheServerStartsOnceItIsThere) {
    // A disk whose every flush takes 50 ms: the launch waits for none, the server (its
    // settings file is the eighth argument) runs only once the file is whole and owner-only,
    // and the next launch reads the same key back.
    struct SlowDisk {
        SlowDisk() { Platform::Files::SetFlushDelayForTests(std::chrono::milliseconds(50)); }
        ~SlowDisk() { Platform::Files::SetFlushDelayForTests(std::chrono::milliseconds(0)); }
    } slow;
    const TestSupport::TempFolder folder;
    const std::string program = Program(folder,
        "[ \"$(stat -c %a \"$8\")\" = 600 ] && grep -q receiptKeys \"$8\" || exec echo 'no keys'\n"
        "echo 'listening on 127.0.0.1:4321'\nexec sleep 30");
    std::string key;
    for (int round = 0; round < 2; ++round) {
        EmbeddedServer server;
        const auto start = Clock::now();
        server.Launch(program, folder / "db/server.sqlite");
        EXPECT_LT(Clock::now() - start, std::chrono::milliseconds(50)) << "the launch waits for no flush";
        EXPECT_EQ(Answer(server), std::optional<bool>(true)) << server.startError();
        const auto keys = EmbeddedServer::ReadStoreKeys(folder / "db/server-store-keys.json");
        ASSERT_EQ(keys.receiptKeys.size(), 1u);
        if (round == 0) key = keys.receiptKeys.begin()->second;
        EXPECT_EQ(keys.receiptKeys.begin()->second, key) << "kept for the next start";
        server.Stop();
    }
}

TEST(EmbeddedServerTest, AServerThatEndsOrSaysSomethingElseIsNotListeningAndIsStopped) {
    struct Case {
        std::string body;
        std::string error;
    };
    for (const Case& c : std::vector<Case>{{"exit 3", "the game server did not start"},
                                           {"echo 'no database'\nexec sleep 30", "the game server did not start: no database"}}) {
        const TestSupport::TempFolder folder;
        EmbeddedServer server;
        server.Launch(Program(folder, c.body), folder / "server.sqlite");
        EXPECT_EQ(Answer(server), std::optional<bool>(false)) << c.body;
        EXPECT_EQ(server.startError().rfind(c.error, 0), 0u) << server.startError();
        EXPECT_FALSE(server.running()) << c.body;
        EXPECT_TRUE(server.url().empty());
        // The blocking start reports the same.
        EXPECT_THROW(server.Start(Program(folder, c.body), folder / "server.sqlite"), std::runtime_error);
    }
}

}  // namespace
