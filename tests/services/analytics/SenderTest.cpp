// The sender: what a pass posts, how it waits after a failure, and what it drops.

#include <gmock/gmock.h>

#include "AnalyticsFixture.h"
#include "AnalyticsServers.h"
#include "common/Constants.h"
#include "platform/Log.h"
#include "services/analytics/WebUtility.h"

namespace AnalyticsTests {
namespace {

using ::testing::ElementsAre;

using SenderTest = AnalyticsTest;

TEST_F(SenderTest, BatchesOf40And50And30GoAs90Then30) {
    WriteBatchFile(1, 40);
    WriteBatchFile(2, 50);
    WriteBatchFile(3, 30);
    ScriptedTransport transport;
    PointAt("http://127.0.0.1:1/api/v1/push");
    // With true the sender starts by itself; no event is tracked in this test.
    auto queue = Make(transport.Get(), true);
    ASSERT_TRUE(Pump([&] { return !queue->sender().sending(); }));
    ASSERT_EQ(transport.seen.size(), 2u);
    // Whole batches are joined: 40 and 50 make 90, and the next 30 would make 120, so batch 3 goes
    // in a request of its own.
    EXPECT_EQ(transport.seen[0].body["events"].size(), 90u);
    // A request made of batches 1 and 2 carries the lower id.
    EXPECT_EQ(transport.seen[0].body["batchId"], 1);
    EXPECT_EQ(transport.seen[1].body["events"].size(), 30u);
    EXPECT_EQ(transport.seen[1].body["attempt"], 1) << "the count starts again after a success";
    // Not even a state file, since no event was tracked.
    EXPECT_TRUE(Files().empty());
    EXPECT_EQ(queue->lastResultMsg(), "success");
}

TEST_F(SenderTest, ServiceUnavailableThriceWaits20Then400Then1800SecondsAndSendsAttempt4) {
    FaultServer server;
    // Three failures; the fourth request finds the script empty and gets 200.
    for (int i = 0; i < 3; ++i) server.Push(503);
    PointAt(server.pushUrl());
    std::vector<double> starts;
    auto queue = Make(
        [&](::Platform::WebRequestData request) {
            // Notes the time of each request, then passes it on to the real transport, so the
            // server still receives it.
            starts.push_back(::Platform::Time::time());
            return ::Platform::WebRequest::Send(std::move(request));
        },
        false);
    queue->TrackEvent(Event("levelWin"), true);
    ASSERT_TRUE(Pump([&] { return starts.size() == 4 && !queue->sender().sending(); }, 5, 60));
    // Each failure in a row makes the wait longer. Together they are 2220 seconds on the game's
    // clock, which the test moves forward itself.
    EXPECT_NEAR(starts[1] - starts[0], 20, 0.1);
    EXPECT_NEAR(starts[2] - starts[1], 400, 0.1);
    EXPECT_NEAR(starts[3] - starts[2], 1800, 0.1);
    const auto bodies = server.Bodies();
    ASSERT_EQ(bodies.size(), 4u);
    // The attempt goes up by one with each request, so the four bodies carry 1, 2, 3 and 4.
    for (size_t i = 0; i < bodies.size(); ++i) EXPECT_EQ(nlohmann::json::parse(bodies[i])["attempt"], int(i) + 1);
    EXPECT_THAT(Files(), ElementsAre("current"));
}

TEST_F(SenderTest, StatusesTheServerCanNeverTakeDropTheBatchWithALogLine) {
    FaultServer server;
    server.Push(400);
    PointAt(server.pushUrl());
    WriteBatchFile(1, 3);
    WriteBatchFile(2, 4);
    ::Platform::LogCapture log;
    auto queue = Make({}, true);
    // One request is enough: both batches fit into it, so the single 400 drops 3 + 4 = 7 events.
    ASSERT_TRUE(Pump([&] { return server.Bodies().size() == 1 && !queue->sender().sending(); }, 1));
    EXPECT_TRUE(log.Contains("StatisticsModule: dropped 7 events: http 400"));
    EXPECT_EQ(queue->lastResultMsg(), "dropped 7 events: http 400");
    EXPECT_TRUE(Files().empty());
}

// What each status does with the batch: kept for a retry 20 s later, or dropped.
// A redirect has not taken the events either: it is retried as an error.
TEST_F(SenderTest, EveryOtherErrorStatusAndEveryRedirectIsRetried) {
    // True means a second request follows. False covers two outcomes that look alike here: a
    // refusal that drops the batch, and 204, which is a success.
    const std::vector<std::pair<int, bool>> cases{{400, false}, {413, false}, {422, false}, {500, true}, {501, true},
                                                  {503, true},  {408, true},  {429, true},  {404, true}, {401, true},
                                                  {301, true},  {302, true},  {307, true},  {204, false}};
    for (const auto& [status, retried] : cases) {
        SCOPED_TRACE(status);
        ScriptedTransport transport;
        transport.script = {status};
        PointAt("http://127.0.0.1:1/api/v1/push");
        auto queue = Make(transport.Get());
        queue->TrackEvent(Event("levelWin"), true);
        // The first request goes after about 1 second and a retry 20 seconds later, so 10 seconds
        // lie between the two and 25 seconds, after the next pump, lie past both.
        PumpFor(10);
        ASSERT_EQ(transport.seen.size(), 1u);
        EXPECT_EQ(std::filesystem::exists(StatFolder() + "1"), retried);
        PumpFor(15);
        EXPECT_EQ(transport.seen.size(), retried ? 2u : 1u);
        // Both kinds end without a batch file: the retried batch was accepted the second time, the
        // others were gone after the first.
        EXPECT_THAT(Files(), ElementsAre("current"));
        // The queue goes before its folder, so that no late write of its own can reach the next
        // case.
        queue.reset();
        std::filesystem::remove_all(StatFolder());
    }
}

TEST_F(SenderTest, AConnectionFailureKeepsTheFilesUntilTheNextScheduledPass) {
    ScriptedTransport transport;
    // Status 0 stands for a request that got no HTTP answer at all.
    transport.script = {0};
    PointAt("http://127.0.0.1:1/api/v1/push");
    WriteBatchFile(1, 2);
    auto queue = Make(transport.Get(), true);
    // Longer than the 20 seconds after an error status, yet there is no second request: a
    // connection failure waits for the regular pass, which comes between 29 and 31 seconds.
    PumpFor(29);
    EXPECT_EQ(transport.seen.size(), 1u);
    EXPECT_EQ(queue->lastResultMsg(), "network error 0");
    EXPECT_THAT(Files(), ElementsAre("1"));
    PumpFor(2);
    ASSERT_EQ(transport.seen.size(), 2u);
    // The failed connection did not count as an attempt, so the number is still 1.
    EXPECT_EQ(transport.seen[1].body["attempt"], 1);
    EXPECT_FALSE(std::filesystem::exists(StatFolder() + "1"));
}

TEST_F(SenderTest, TheTimersStandStillWithoutFocus) {
    ScriptedTransport transport;
    PointAt("http://127.0.0.1:1/api/v1/push");
    auto queue = Make(transport.Get(), true);
    // Lets the first pass go by while the folder is empty, so the batch written below depends on
    // the next one.
    PumpFor(1);
    ::Platform::Time::SetTimeScale(0);
    WriteBatchFile(1, 2);
    // A hundred frames would be more than enough for the next pass if the scale of 0 did not hold
    // the timer.
    for (int i = 0; i < 100; ++i) ::Platform::FrameLoop::RunFrame(1);
    EXPECT_TRUE(transport.seen.empty());
    ::Platform::Time::SetTimeScale(1);
    PumpFor(31);
    EXPECT_EQ(transport.seen.size(), 1u);
}

// Only developer builds and admins may move the push address, and other builds
// post only over https or to this machine's loopback address.
TEST_F(SenderTest, TheAddressOverrideAndTheClearTextRule) {
    PointAt("http://analytics.example:1/api/v1/push");
    bool admin = false;
    ScriptedTransport transport;
    StatisticsModule::Options options;
    options.transport = transport.Get();
    options.startSender = false;
    // Captures the flag by reference, so the test can change the answer while the module is
    // running.
    options.isAdmin = [&] { return admin; };
    StatisticsModule queue(options);
    EXPECT_EQ(queue.url(), "http://analytics.example:1/api/v1/push");

    Core::Managers::Platform::isDev = false;
    // The override is ignored, not erased: it applies again as soon as the player is an admin.
    EXPECT_EQ(queue.url(), Core::Constants::analyticsUrl());
    admin = true;
    EXPECT_EQ(queue.url(), "http://analytics.example:1/api/v1/push");
    ::Platform::LogCapture log;
    // An admin may choose the address, but that does not lift the https rule. The request is held
    // back and the batch stays in its file.
    queue.TrackEvent(Event("levelWin"), true);
    PumpFor(3);
    EXPECT_TRUE(transport.seen.empty());
    EXPECT_TRUE(log.Contains("not sent: the push address is not https"));
    EXPECT_TRUE(std::filesystem::exists(StatFolder() + "1"));

    // Clearing the override brings back the built-in address, even for an admin.
    queue.SetUrl(std::nullopt);
    EXPECT_EQ(queue.url(), Core::Constants::analyticsUrl());
    EXPECT_TRUE(queue.url().starts_with("https://"));
}

// The clear-text exception covers this machine's loopback address and nothing that
// only looks like it.
TEST(SenderAddressTest, ClearTextGoesOnlyToTheLoopbackAddress) {
    // This test has no fixture and the flag is shared by the whole process, so it saves the value
    // and puts it back at the end.
    const bool wasDev = Core::Managers::Platform::isDev;
    Core::Managers::Platform::isDev = false;
    const struct {
        const char* url;
        bool allowed;
    } cases[] = {
        {"https://analytics.example/api/v1/push", true},
        {"http://127.0.0.1:8080/api/v1/push", true},
        {"http://localhost:8080/api/v1/push", true},
        {"http://[::1]:8080/api/v1/push", true},
        {"http://127.0.0.1/api/v1/push", true},
        {"http://analytics.example/api/v1/push", false},
        {"http://127.0.0.1.analytics.example/api/v1/push", false},
        {"http://localhost.analytics.example:80/", false},
        {"http://127.0.0.1@analytics.example/", false},
        {"http://[::1", false},
        {"ftp://127.0.0.1/", false},
    };
    for (const auto& c : cases) EXPECT_EQ(Core::Managers::Analytics::WebUtility::MaySendTo(c.url), c.allowed) << c.url;
    Core::Managers::Platform::isDev = wasDev;
}

}  // namespace
}  // namespace AnalyticsTests
