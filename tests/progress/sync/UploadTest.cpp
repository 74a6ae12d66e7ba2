#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>

#include "SyncFixture.h"
#include "TestServers.h"
#include "platform/Log.h"
#include "platform/files/AtomicFile.h"
#include "progress/sync/HttpJson.h"
#include "server/PlayerStore.h"

namespace SyncTests {
namespace {

using Model::Players::PlayerFile;
using Model::Players::PlayerItemId;

class UploadTest : public SyncTest {
protected:
    void SetUp() override {
        SyncTest::SetUp();
        server.Start(DbPath());
        service->Init(server.url());
    }

    Server::StoredPlayer Stored(const std::string& id) {
        Server::PlayerStore store(DbPath());
        return *store.Find(id);
    }

    ServerProcess server;
};

TEST_F(UploadTest, ThreeSavesAHundredMillisecondsApartSendOneUpdateWithTheLastRecord) {
    auto player = LoadPlayer();
    for (int i = 1; i <= 3; ++i) {
        player->items.AddAmount(PlayerItemId::gem, 1);
        player->SavePlayerProgress(true, true, false);
        PumpFor(0.1);
    }
    ASSERT_TRUE(UploadsSettle());
    const auto stored = Stored(*player->userId);
    EXPECT_EQ(stored.version, 1) << "one update";
    EXPECT_EQ(*stored.record, Core::Managers::SyncProgressManager::SerializePlayerProgress(player->ToDto()));
}

// A level's end saves some twenty times at once. On a disk whose every flush takes
// 50 ms the saves still leave the frame at once (the file is written on the writer
// thread), and the server hears of the record only once the file holds it.
TEST_F(UploadTest, OnASlowDiskTheSavesOfALevelsEndWaitForNothingAndTheUploadFollowsTheFile) {
    ScriptedServer proxy(server.url());
    service->Init(proxy.url());
    auto player = LoadPlayer();
    ASSERT_TRUE(UploadsSettle());
    const size_t requestsBefore = proxy.Seen().size();
    Platform::Files::SetFlushDelayForTests(std::chrono::milliseconds(50));
    // The upload's wait of 250 ms of frame time passes in a few real ones.
    ::Platform::Time::SetTimeScale(25);
    std::chrono::steady_clock::duration longest{};
    for (int i = 0; i < 20; ++i) {
        player->items.AddAmount(PlayerItemId::gem, 1);
        const auto start = std::chrono::steady_clock::now();
        player->SavePlayerProgress(true, true, false);
        longest = std::max(longest, std::chrono::steady_clock::now() - start);
    }
    const auto written = player->lastWrite();
    EXPECT_FALSE(PlayerFile::IsOnDisk(written)) << "the flushes take 100 ms";
    bool sentBeforeOnDisk = false;
    ASSERT_TRUE(PumpUntil([&] {
        const bool sent = proxy.Seen().size() > requestsBefore;
        if (sent && !PlayerFile::IsOnDisk(written)) sentBeforeOnDisk = true;
        return sent;
    }));
    ASSERT_TRUE(UploadsSettle());
    Platform::Files::SetFlushDelayForTests(std::chrono::milliseconds(0));
    // Under one flush of the slow disk, on a loaded machine and under the sanitizers.
    EXPECT_LT(longest, std::chrono::milliseconds(25)) << "a save leaves the frame at once";
    EXPECT_FALSE(sentBeforeOnDisk) << "the server heard of a record the disk did not hold";
    EXPECT_EQ(*Stored(*player->userId).record,
              Core::Managers::SyncProgressManager::SerializePlayerProgress(player->ToDto()));
    EXPECT_EQ(PlayerFile::Read(PlayerFilePath()), player->ToDto());
}

TEST_F(UploadTest, AQueuedOrderRunsOnceAlthoughTheReplyCarryingItIsLostAndSentAgain) {
    ScriptedServer proxy(server.url());
    service->Init(proxy.url());
    auto player = LoadPlayer();
    const int gems = player->items.GetAmount(PlayerItemId::gem);
    std::string orderId;
    {
        Server::PlayerStore store(DbPath());
        orderId = store.QueueOrder(*player->userId, "rewardItems", R"({"gem":5})", 1);
    }
    // The server takes the update and its reply, with the order, is lost; the next
    // try gets the order again.
    proxy.Push(ScriptStep{ScriptStep::forwardAndDrop, 200, ""});
    player->SavePlayerProgress(true, true, false);
    ASSERT_TRUE(UploadsSettle());
    EXPECT_EQ(orders->executed, 1);
    EXPECT_EQ(player->items.GetAmount(PlayerItemId::gem), gems + 5);

    // A reply that carries the order once more (sent again by the server) runs nothing.
    Core::Managers::Network::ResponsePayloadDto payload;
    payload.commands = std::vector<std::string>{
        nlohmann::ordered_json{{"id", orderId}, {"name", "rewardItems"}, {"data", {{"gem", 5}}}}.dump()};
    Core::Managers::Network::CheckResp again;
    again.time = 1;
    again.payload = Core::Utils::Crypto::SignedDataDto<Core::Managers::Network::ResponsePayloadDto>::FromString(
        payload.ToJsonText());
    proxy.ForwardTo("");
    proxy.Push(200, Core::Managers::Network::WriteJson(again));
    EXPECT_TRUE(Await(manager->Check()));
    EXPECT_EQ(orders->executed, 1);
    EXPECT_EQ(player->items.GetAmount(PlayerItemId::gem), gems + 5);

    const auto stored = Stored(*player->userId);
    const auto record = PlayerFile::FromJsonText(*stored.record);
    EXPECT_EQ(record.serverCommands->executed, std::vector<std::string>{orderId});
    Server::PlayerStore store(DbPath());
    EXPECT_TRUE(store.PendingOrders(*player->userId).empty()) << "the server saw the order executed";
}

TEST_F(UploadTest, AReplyThatDoesNotSayTheRecordWasSavedIsAFailedUpload) {
    using Core::Managers::Network::JsonFormatError;
    ScriptedServer proxy(server.url());
    service->Init(proxy.url());
    auto player = LoadPlayer();
    ::Platform::LogCapture log;
    proxy.Push(200, "{}");
    player->items.AddAmount(PlayerItemId::gem, 1);
    player->SavePlayerProgress(true, true, false);
    ASSERT_TRUE(UploadsSettle());
    EXPECT_FALSE(log.Contains("Player progress saved to server"));
    EXPECT_TRUE(log.Contains("Can't sync to server"));
    // The apply of a start and a replace alike.
    proxy.Push(200, "{}");
    EXPECT_THROW(Await(service->DoApply(Core::Managers::Network::ApplyReq{})), JsonFormatError);
    proxy.Push(200, R"({"time":5})");
    EXPECT_THROW(Await(service->DoReplace(Core::Managers::Network::UpdateReq{})), JsonFormatError);
    // The server's own reply says it.
    player->SavePlayerProgress(true, true, false);
    ASSERT_TRUE(UploadsSettle());
    EXPECT_TRUE(log.Contains("Player progress saved to server"));
}

TEST_F(UploadTest, ARecordWithoutAUserIdIsNotUploaded) {
    auto player = LoadPlayer();
    const std::string id = *player->userId;
    ::Platform::LogCapture capture;
    for (const char* bad : {"null", ""}) {
        player->userId = bad;
        player->SavePlayerProgress(true, true, false);
        EXPECT_FALSE(manager->uploadBusy()) << bad;
    }
    EXPECT_TRUE(capture.Contains("UserId is null: the progress is not uploaded"));
    EXPECT_EQ(Stored(id).version, 0);
}

TEST_F(UploadTest, AWrongSecretIsRefusedAndStoresNothing) {
    auto player = LoadPlayer();
    service->SetSecret("not-the-secret");
    player->SavePlayerProgress(true, true, false);
    ASSERT_TRUE(UploadsSettle());
    EXPECT_EQ(Stored(*player->userId).version, 0);
    EXPECT_FALSE(Await(manager->Check()));
}

}  // namespace
}  // namespace SyncTests
