// The queue against hotel-server: what the server keeps, across restarts of the
// game and of the server.

#include <gmock/gmock.h>

#include "AnalyticsFixture.h"
#include "AnalyticsServers.h"
#include "platform/Log.h"
#include "progress/sync/AuthDtos.h"
#include "server/AnalyticsStore.h"
#include "server/PlayerStore.h"
#include "server/Sha256.h"
#include "services/support/SupportDeskStandIn.h"

namespace AnalyticsTests {
namespace {

using ::testing::HasSubstr;

class ServerTest : public AnalyticsTest {
protected:
    std::string DbPath() const { return (folder / "server.db").string(); }
    StatEvent DeviceEvent(const std::string& name) {
        StatEvent event = Event(name);
        event.deviceId = "device-1";
        return event;
    }
    bool Drained(StatisticsModule& queue) {
        return Pump([&] {
            if (queue.sender().sending()) return false;
            for (const auto& name : Files())
                if (name != "current") return false;
            return true;
        });
    }
};

TEST_F(ServerTest, TheServerKeepsEveryEventOnceAndInOrderAcrossRestarts) {
    HotelServer server;
    server.Start(DbPath());
    PointAt(server.pushUrl());
    {
        auto queue = Make({}, true);
        for (int i = 0; i < 150; ++i) queue->TrackEvent(DeviceEvent(i % 3 ? "levelStart" : "levelWin"), false);
        ASSERT_TRUE(Drained(*queue));
        queue->TrackEvent(DeviceEvent("levelStart"), false);
    }
    // The game restarts with an open batch of 51 events, which the next event
    // closes under its own id; the server is killed and comes back on another port.
    server.Kill();
    auto queue = Make({}, true);
    EXPECT_EQ(queue->lastBatchId(), 2);
    queue->TrackEvent(DeviceEvent("purchase"), true);
    PumpFor(40);
    EXPECT_TRUE(std::filesystem::exists(StatFolder() + "2")) << "kept while the server is away";
    HotelServer again;
    again.Start(DbPath());
    PointAt(again.pushUrl());
    PumpFor(31);
    ASSERT_TRUE(Drained(*queue));

    Server::AnalyticsStore store(DbPath());
    const auto events = store.Events();
    ASSERT_EQ(events.size(), 152u);
    for (size_t i = 0; i < events.size(); ++i) EXPECT_EQ(events[i].eventId, int64_t(i) + 1);
    const std::string report = AnalyticsReport(DbPath());
    EXPECT_THAT(report, HasSubstr("event levelStart 101\n"));
    EXPECT_THAT(report, HasSubstr("event levelWin 50\n"));
    EXPECT_THAT(report, HasSubstr("event purchase 1\n"));
    EXPECT_THAT(report, HasSubstr("device device-1 last batch 2\n"));
}

// The support desk's stand-in reads the unread replies that the server was told
// of, proving the player with the authentication the game server issued.
TEST_F(ServerTest, TheSupportCountIsRaisedFromTheServer) {
    {
        Server::PlayerStore players(DbPath());
        ASSERT_TRUE(players.Create("player-3", Server::Sha256Hex("secret-of-3"), std::nullopt, 0));
        ASSERT_TRUE(players.Create("player-9", Server::Sha256Hex("secret-of-9"), std::nullopt, 0));
    }
    HotelServer server;
    server.Start(DbPath());
    ASSERT_EQ(SetSupportUnread(DbPath(), "player-3", 4), 0);
    std::optional<Core::Managers::Network::AuthDto> auth;
    const auto signIn = [&](const std::string& id, const std::string& secret) {
        auth.emplace();
        auth->mobAuth = Core::Managers::Network::MobAuthDto(id, "android");
        auth->secret = secret;
    };
    auto desk = std::make_shared<Core::AppModule::Helpshift::SupportDeskStandIn>(
        server.url() + "/api/v1/support/unread", server.url() + "/api/v1/support/read",
        [&] { return auth ? nlohmann::json(*auth) : nlohmann::json(); });
    std::vector<nlohmann::json> counts;
    std::vector<std::string> sessions;
    desk->onEvent = [&](const std::string& name, const nlohmann::json& data) {
        if (name == "receivedUnreadMessageCount") counts.push_back(data["count"]);
        else sessions.push_back(name);
    };
    ::Platform::LogCapture log;
    desk->Login("player-3", std::nullopt);
    desk->RequestUnreadMessageCount();
    EXPECT_TRUE(log.Contains("unread count not asked: no authentication yet"));

    signIn("player-3", "secret-of-3");
    desk->RequestUnreadMessageCount();
    ASSERT_TRUE(Pump([&] { return !counts.empty(); }));
    EXPECT_EQ(counts[0], 4);

    // The conversation opens and closes; its replies are read, and no count is
    // asked until the server knows it.
    desk->ShowConversation({});
    EXPECT_EQ(sessions, (std::vector<std::string>{"helpshiftSessionStarted", "helpshiftSessionEnded"}));
    EXPECT_TRUE(desk->reportingRead());
    desk->RequestUnreadMessageCount();
    ASSERT_TRUE(Pump([&] { return !desk->reportingRead(); }));
    EXPECT_EQ(counts.size(), 1u);
    desk->RequestUnreadMessageCount();
    ASSERT_TRUE(Pump([&] { return counts.size() == 2; }));
    EXPECT_EQ(counts[1], 0);
    counts.clear();

    signIn("player-9", "secret-of-9");
    desk->Login("player-9", std::nullopt);
    desk->RequestUnreadMessageCount();
    ASSERT_TRUE(Pump([&] { return counts.size() == 1; }));
    EXPECT_EQ(counts[0], 0);

    // A wrong secret is refused: no count, and the secret is in no log line.
    signIn("player-3", "guessed");
    desk->RequestUnreadMessageCount();
    ASSERT_TRUE(Pump([&] { return log.Contains("unread count not available: 403"); }));
    EXPECT_EQ(counts.size(), 1u);
    for (const std::string& line : log.Lines()) {
        EXPECT_THAT(line, ::testing::Not(HasSubstr("secret-of"))) << line;
        EXPECT_THAT(line, ::testing::Not(HasSubstr("guessed"))) << line;
    }
}

TEST_F(ServerTest, ABatchSentAgainAfterALostReplyIsKeptOnce) {
    Server::AnalyticsStore store(DbPath());
    std::vector<Server::AnalyticsEvent> batch{{"u1", "d", "a", 1, "{}"}, {"u2", "d", "b", 2, "{}"}};
    EXPECT_EQ(store.Store(4, batch, 0), 2);
    EXPECT_EQ(store.Store(4, batch, 0), 0);
    EXPECT_EQ(store.Events().size(), 2u);
}

}  // namespace
}  // namespace AnalyticsTests
