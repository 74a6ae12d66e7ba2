// The support count is a call of one player like the others: it answers only the
// player the request authenticates, and refuses the rest as the others do; reading
// the conversation clears that player's count only.
#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "ServerFixture.h"
#include "platform/Log.h"
#include "server/SupportStore.h"

namespace ServerTests {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;

// The two players are given different counts, 4 and 7, so a reply that carries the other player's
// count can be told from the right one.
class SupportRouteTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        support = std::make_unique<Server::SupportStore>((folder / "server.db").string());
        Server::AddSupportRoutes(*game, *support);
        // Only p1's secret is kept. A request for p2 made with it therefore has an intact
        // signature and the wrong secret.
        secret = Create("p1");
        Create("p2");
        support->SetUnread("p1", 4);
        support->SetUnread("p2", 7);
    }
    void TearDown() override {
        // The reverse of SetUp: the store has a file open in folder, so it goes before the base
        // fixture is torn down.
        support.reset();
        ServerTest::TearDown();
    }

    // Passing std::nullopt gives a well-formed body that carries no authentication.
    static std::string CountBody(const std::optional<AuthDto>& auth) {
        CheckReq req;
        req.auth = auth;
        return WriteJson(req);
    }
    Server::Reply Ask(const std::string& body) { return game->Handle(Server::SupportPaths::unread, body); }

    std::unique_ptr<Server::SupportStore> support;
    std::string secret;
};

TEST_F(SupportRouteTest, TheAuthenticatedPlayerGetsItsOwnCount) {
    Server::Reply reply = Ask(CountBody(Auth("p1", secret)));
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(nlohmann::json::parse(reply.body)["count"], 4);

    // A user id in the body names nobody: the authentication does.
    nlohmann::json body = nlohmann::json::parse(CountBody(Auth("p1", secret)));
    // Were this field obeyed, the reply would be p2's 7 instead of 4.
    body["userId"] = "p2";
    reply = Ask(body.dump());
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_EQ(nlohmann::json::parse(reply.body)["count"], 4);
}

TEST_F(SupportRouteTest, ReadingClearsOnlyTheAuthenticatedPlayersCount) {
    // This refused read belongs to the check at the end as well: had it cleared anything, p2's
    // count would no longer be 7.
    EXPECT_EQ(game->Handle(Server::SupportPaths::read, CountBody(Auth("p2", secret))).status, 403);
    const Server::Reply read = game->Handle(Server::SupportPaths::read, CountBody(Auth("p1", secret)));
    ASSERT_EQ(read.status, 200) << read.body;
    EXPECT_EQ(nlohmann::json::parse(Ask(CountBody(Auth("p1", secret))).body)["count"], 0);
    // Read straight from the store, because the test holds no secret with which p2 could ask.
    EXPECT_EQ(support->Unread("p2"), 7);
}

TEST_F(SupportRouteTest, AnUnprovenRequestIsRefusedWithoutTheBodyInTheLog) {
    AuthDto forged = Auth("p1", secret);
    // The id is changed after signing, so the signature no longer fits and the answer is 401.
    // Auth("p2", secret) is signed for p2 itself and fails one step later, on the secret, with
    // 403.
    forged.mobAuth->playerId.data = "p2";  // the signature is p1's
    const struct {
        const char* what;
        std::string body;
        int status;
        const char* reason;
    } cases[] = {
        {"the old form, a user id only", R"({"userId":"p1"})", 401, "no authentication"},
        {"no authentication", CountBody(std::nullopt), 401, "no authentication"},
        {"another player's id under p1's signature", CountBody(forged), 401, "bad signature"},
        {"no secret", CountBody(Auth("p1", std::nullopt)), 403, "wrong secret"},
        {"p1's secret offered for p2", CountBody(Auth("p2", secret)), 403, "wrong secret"},
        {"a player the server does not know", CountBody(Auth("p9", secret)), 403, "wrong secret"},
        {"no JSON", "{\"auth\":", 400, "unreadable body"},
    };
    // The log capture is made anew for each case, so a refusal logged by an earlier case cannot
    // satisfy the check of a later one.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ::Platform::LogCapture log;
        const Server::Reply reply = Ask(c.body);
        EXPECT_EQ(reply.status, c.status) << reply.body;
        EXPECT_THAT(reply.body, Not(HasSubstr("count")));
        EXPECT_TRUE(log.Contains(std::string("POST /api/v1/support/unread refused: ") + c.reason));
        // Three of the bodies carry the secret (the forged one and those for p2 and p9); for them
        // this shows that the log does not repeat the body.
        for (const std::string& line : log.Lines()) EXPECT_THAT(line, Not(HasSubstr(secret))) << line;
    }
}

}  // namespace
}  // namespace ServerTests
