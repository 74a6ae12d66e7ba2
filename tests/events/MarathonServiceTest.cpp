/*
 * Checks how the service builds a group's score table from two requests, one for scores and one
 * for player details, and when it sends them. A scripted client answers at once from a queue or,
 * when held, leaves each request open for the test to complete. Time comes from the fixture's now,
 * so a test steps over the one-minute window by adding seconds. Results are read from the sorted
 * table, the refresh result and the number of calls made.
 */
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

#include "events/marathon/MarathonServiceImpl.h"
#include "foundation/core/ServerTime.h"
#include "platform/async/CompletionSource.h"
#include "platform/time/Clock.h"

namespace {

using Core::AppModule::Happenings::Marathon::RefreshResult;
using Core::AppModule::Happenings::Marathon::Service::MarathonGroupClient;
using Core::AppModule::Happenings::Marathon::Service::MarathonPaths;
using Core::AppModule::Happenings::Marathon::Service::MarathonServiceImpl;

// Answers each call with the next scripted reply: a body, or a failure when empty.
class ScriptedClient final : public MarathonGroupClient {
public:
    // fails decides whether the call fails; the body is not used in that case.
    struct Answer {
        std::string body;
        bool fails = false;
    };
    Platform::Task<std::string> Post(std::string path, std::string groupId) override {
        calls.push_back(path + " " + groupId);
        // While held is set the queue is ignored, and the test answers the requests through
        // pending in whatever order it likes. Index 0 is the oldest request.
        if (held) {
            auto source = std::make_shared<Platform::CompletionSource<std::string>>();
            pending.push_back(source);
            return source->task();
        }
        // A request the test did not script throws straight out of Post, not through a returned
        // task.
        if (answers.empty()) throw std::runtime_error("no answer scripted");
        // Copied, because pop_front destroys the element that front refers to.
        const Answer answer = answers.front();
        answers.pop_front();
        if (answer.fails) return Platform::Task<std::string>::FromError(std::make_exception_ptr(std::runtime_error("http 500")));
        return Platform::Task<std::string>::FromResult(answer.body);
    }
    std::deque<Answer> answers;
    std::vector<std::string> calls;
    bool held = false;
    std::vector<std::shared_ptr<Platform::CompletionSource<std::string>>> pending;
};

class MarathonServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        // now is in seconds and the clock in milliseconds. The lambda reads now at each call, so
        // adding to now moves the time. It is installed before ServerTime starts.
        Platform::Clock::SetUtcNow([this] { return now * 1000; });
        Core::Utils::ServerTime::RunOnStart();
    }
    // The installed clock refers to this fixture, so it must not stay in place after the test.
    void TearDown() override { Platform::Clock::Reset(); }

    // Scripted answers are complete when Post returns, so the refresh has to finish within the
    // call and no frames are pumped.
    RefreshResult Refresh(bool force = false) {
        auto task = service.LazyUpdateScoreTable(force);
        EXPECT_TRUE(task.IsCompleted());
        return task.GetResult();
    }
    static ScriptedClient::Answer Scores(const std::string& object) { return {R"({"scores":)" + object + "}"}; }
    static ScriptedClient::Answer Players(const std::string& object) { return {R"({"players":)" + object + "}"}; }
    std::vector<std::pair<std::string, int32_t>> Table() const {
        std::vector<std::pair<std::string, int32_t>> rows;
        for (const auto& row : service.SortedTable()) rows.emplace_back(row.userId, row.score);
        return rows;
    }

    int64_t now = 1'800'000'000;
    // Must be declared before service, whose initializer uses it.
    std::shared_ptr<ScriptedClient> client = std::make_shared<ScriptedClient>();
    MarathonServiceImpl service{nullptr, "g1", client};
};

TEST_F(MarathonServiceTest, PlayersAreAskedOnlyForUnknownIds) {
    // Neither a nor b is known yet, so the players request follows. x comes back without a score
    // and gets no row.
    client->answers = {Scores(R"({"a":10,"b":30})"), Players(R"({"a":{"nick":"Ann","c":true},"b":{"nick":"Bo","golden":true},"x":{"nick":"X"}})")};
    EXPECT_EQ(Refresh(), RefreshResult::refreshed);
    EXPECT_EQ(client->calls.size(), 2u);
    EXPECT_EQ(Table(), (std::vector<std::pair<std::string, int32_t>>{{"b", 30}, {"a", 10}}));
    EXPECT_TRUE(service.SortedTable()[1].cheater);
    EXPECT_TRUE(service.SortedTable()[0].hasGoldenTicket);
    // Everybody known: one call; a member the server dropped keeps his row.
    now += 61;
    client->answers = {Scores(R"({"b":40})")};
    EXPECT_EQ(Refresh(), RefreshResult::refreshed);
    EXPECT_EQ(client->calls.size(), 3u);
    EXPECT_EQ(Table(), (std::vector<std::pair<std::string, int32_t>>{{"b", 40}, {"a", 10}}));
    // One new member: two calls; a score without a player entry keeps no row.
    now += 61;
    client->answers = {Scores(R"({"b":41,"c":5,"ghost":99})"), Players(R"({"c":{"nick":"Cy"}})")};
    EXPECT_EQ(Refresh(), RefreshResult::refreshed);
    // Three calls before and two now: both c and ghost are unknown, and one unknown id is enough
    // to ask for players.
    EXPECT_EQ(client->calls.size(), 5u);
    EXPECT_EQ(Table(), (std::vector<std::pair<std::string, int32_t>>{{"b", 41}, {"a", 10}, {"c", 5}}));
}

TEST_F(MarathonServiceTest, MinuteWindowSkipsUnlessForcedAndFailureOpensIt) {
    // With no scores there are no unknown ids, so a refresh costs a single call here.
    client->answers = {Scores(R"({})")};
    EXPECT_EQ(Refresh(), RefreshResult::refreshed);
    now += 59;
    EXPECT_EQ(Refresh(), RefreshResult::skipped);
    EXPECT_EQ(client->calls.size(), 1u);
    // Forcing gets past the window 59 seconds after the last success. now does not move after the
    // failure, so the unforced refresh below succeeds only because a failure does not start a new
    // window.
    client->answers = {{"", true}};
    EXPECT_EQ(Refresh(true), RefreshResult::failed);
    EXPECT_EQ(client->calls.size(), 2u);
    // After the failure the next call asks at once.
    client->answers = {Scores(R"({})")};
    EXPECT_EQ(Refresh(), RefreshResult::refreshed);
    EXPECT_EQ(client->calls.size(), 3u);
}

TEST_F(MarathonServiceTest, FailedOrUnreadableRepliesLeaveTheRows) {
    client->answers = {Scores(R"({"a":10})"), Players(R"({"a":{"nick":"Ann"}})")};
    ASSERT_EQ(Refresh(), RefreshResult::refreshed);
    // In the last two cases a's new score of 20 arrives in good order and the players reply breaks
    // afterwards. The row must still show 10, so scores may not be applied before the players are
    // read.
    const std::vector<ScriptedClient::Answer> broken[] = {
        {{"", true}},                                  // HTTP 500
        {{"{not json"}},                               // malformed
        {{R"({"scores":[1,2]})"}},                     // not a map
        {Scores(R"({"a":20,"n":1})"), {"", true}},     // the players call fails after the scores
        {Scores(R"({"a":20,"n":1})"), {R"({"players":"x"})"}},
    };
    for (const auto& answers : broken) {
        client->answers = {answers.begin(), answers.end()};
        // The first round follows a success, and without this step it would be skipped instead of
        // failing.
        now += 61;
        EXPECT_EQ(Refresh(), RefreshResult::failed);
        EXPECT_EQ(Table(), (std::vector<std::pair<std::string, int32_t>>{{"a", 10}}));
    }
}

TEST_F(MarathonServiceTest, ScoresAreWholeNumbersWithinRange) {
    // Fractions are cut off (12.9 gives 12), negative values become 0 and values too large stop at
    // 2147483647. Text and null are dropped and do not count as 0.
    const auto scores = MarathonServiceImpl::ParseScores(
        R"({"scores":{"a":12.9,"b":-4,"c":1e12,"d":"7","e":null,"f":2147483647}})");
    EXPECT_EQ(scores.at("a"), 12);
    EXPECT_EQ(scores.at("b"), 0);
    EXPECT_EQ(scores.at("c"), 2147483647);
    EXPECT_EQ(scores.count("d"), 0u);
    EXPECT_EQ(scores.count("e"), 0u);
    EXPECT_EQ(scores.at("f"), 2147483647);
    // A field of the wrong type falls back to empty and the player stays; an entry that is no
    // object is dropped.
    const auto players = MarathonServiceImpl::ParsePlayers(
        R"({"players":{"a":{"nick":5,"avatarEmbedded":3.5,"fbUserId":"123"},"b":"x"}})");
    EXPECT_EQ(players.at("a").nick, "");
    EXPECT_FALSE(players.at("a").avatarEmbedded.has_value());
    EXPECT_EQ(players.at("a").fbUserId, "123");
    EXPECT_EQ(players.count("b"), 0u);
}

TEST_F(MarathonServiceTest, OlderReplyArrivingLastIsDropped) {
    // a is made known first, so that each held refresh below is one scores request and nothing
    // more.
    client->answers = {Scores(R"({"a":1})"), Players(R"({"a":{"nick":"Ann"}})")};
    ASSERT_EQ(Refresh(), RefreshResult::refreshed);
    client->held = true;
    // Both are forced, or the minute window would skip them.
    auto older = service.LazyUpdateScoreTable(true);
    auto newer = service.LazyUpdateScoreTable(true);
    ASSERT_EQ(client->pending.size(), 2u);
    client->pending[1]->TrySetResult(R"({"scores":{"a":50}})");
    ASSERT_TRUE(newer.IsCompleted());
    // The older request still completes, but its 20 must not replace the 50 from the request sent
    // after it.
    client->pending[0]->TrySetResult(R"({"scores":{"a":20}})");
    ASSERT_TRUE(older.IsCompleted());
    EXPECT_EQ(Table(), (std::vector<std::pair<std::string, int32_t>>{{"a", 50}}));
}

}  // namespace
