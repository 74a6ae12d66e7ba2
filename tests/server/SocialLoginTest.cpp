// The stand-in social login provider, and the progress check that trusts a social id
// only as far as the provider vouches for it through the player's token.
#include <gtest/gtest.h>

#include <string>

#include <nlohmann/json.hpp>

#include "ServerFixture.h"
#include "server/SocialAccounts.h"

namespace ServerTests {
namespace {

class SocialLoginTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        // Opens the same database file as the fixture's store, so the base SetUp has to run first.
        social = std::make_unique<Server::SocialAccounts>((folder / "server.db").string());
        // The address only becomes the start of the picture links in profiles; these tests never
        // connect to it.
        social->RegisterWith(*game, "http://127.0.0.1:9");
        game->SetSocialAccounts(social.get());
    }
    void TearDown() override {
        // The game was given a plain pointer to this object, so no request may be handled from
        // here on.
        social.reset();
        ServerTest::TearDown();
    }

    // Goes through the game's login path. Any refusal gives "", which lets a test compare a failed
    // login in one line.
    std::string Token(const std::string& account, const std::string& password) {
        const Server::Reply reply =
            game->Handle(Server::SocialPaths::login, nlohmann::json{{"account", account}, {"password", password}}.dump());
        return reply.status == 200 ? nlohmann::json::parse(reply.body).at("token").get<std::string>() : "";
    }
    // A player whose stored record stands at that level of hotel 1.
    std::string Player(const std::string& id, int level) {
        // The upload matters as much as the creation: the stored level is what another device's
        // progress is later compared with. The secret is kept so that OutOfDate can sign in by id
        // alone.
        const std::string secret = Create(id);
        EXPECT_EQ(game->Handle(SyncPaths::update, UpdateBody(id, secret, Record(id, level))).status, 200);
        secrets[id] = secret;
        return secret;
    }
    // Sends `level` as the progress on the device, along with a claimed social id and perhaps a
    // token to prove it. The claim alone is no error: the status is 200 in each case, and only the
    // answer differs.
    bool OutOfDate(const std::string& id, const std::string& socialId, std::optional<std::string> token, int level) {
        CheckProgressData data;
        data.facebookUserId = socialId;
        data.facebookAccessToken = std::move(token);
        data.progress = Record(id, level).progress;
        CheckProgressReq req;
        req.auth = Auth(id, secrets[id]);
        req.data = SignedDataDto<CheckProgressData>(data);
        const Server::Reply reply = game->Handle(SyncPaths::checkProgress, WriteJson(req));
        EXPECT_EQ(reply.status, 200) << reply.body;
        return ParseJson<CheckProgressResp>(reply.body).clientProgressIsOutOfDate;
    }

    std::unique_ptr<Server::SocialAccounts> social;
    std::map<std::string, std::string> secrets;
};

TEST_F(SocialLoginTest, ALoginTradesThePasswordForATokenThatOpensTheProfile) {
    // The account's password is made by CreateAccount and returned here.
    const std::string password = social->CreateAccount("ada", "Ada");
    // A wrong password and an unknown account both end without a token.
    EXPECT_EQ(Token("ada", "wrong"), "");
    EXPECT_EQ(Token("nobody", password), "");
    const std::string token = Token("ada", password);
    ASSERT_FALSE(token.empty());
    EXPECT_EQ(social->AccountOfToken(token), "ada");

    const Server::Reply me = game->Handle(Server::SocialPaths::me, nlohmann::json{{"token", token}}.dump());
    ASSERT_EQ(me.status, 200);
    EXPECT_EQ(nlohmann::json::parse(me.body),
              nlohmann::json({{"id", "ada"},
                              {"first_name", "Ada"},
                              {"picture", {{"data", {{"url", "http://127.0.0.1:9/api/v1/stand-in/social/picture/ada"}}}}}}));
    // A token nobody was given is unauthorised; a body that is JSON but not an object is a bad
    // request.
    EXPECT_EQ(game->Handle(Server::SocialPaths::me, R"({"token":"forged"})").status, 401);
    EXPECT_EQ(game->Handle(Server::SocialPaths::me, "[]").status, 400);

    const Server::Reply picture = social->HandlePicture("/api/v1/stand-in/social/picture/ada");
    EXPECT_EQ(picture.status, 200);
    EXPECT_EQ(picture.contentType, "image/png");
    // Every PNG starts with these eight bytes. The escape \x89 ends before the P, which is not a
    // hex digit.
    EXPECT_EQ(picture.body.substr(0, 8), std::string("\x89PNG\r\n\x1a\n", 8));
    EXPECT_EQ(social->HandlePicture("/api/v1/stand-in/social/picture/nobody").status, 404);
}

TEST_F(SocialLoginTest, OnlyAPlayerWhoProvedTheAccountCountsAsItsProgress) {
    const std::string adaPassword = social->CreateAccount("ada", "Ada");
    const std::string evePassword = social->CreateAccount("eve", "Eve");
    Player("phone", 30);    // Ada's first device, far on
    Player("tablet", 2);    // Ada's second device
    Player("intruder", 1);  // Eve, who knows Ada's social id

    // Without a token nothing is vouched for, so nothing is linked or compared.
    EXPECT_FALSE(OutOfDate("phone", "ada", std::nullopt, 30));
    EXPECT_FALSE(OutOfDate("tablet", "ada", std::nullopt, 2));
    EXPECT_TRUE(social->LinkedPlayers("ada").empty());

    // The phone goes first so that it is already linked when the tablet asks. The tablet's 2 is
    // then behind the phone's stored 30, hence true, while the phone finds nobody ahead of it.
    EXPECT_FALSE(OutOfDate("phone", "ada", Token("ada", adaPassword), 30));
    EXPECT_TRUE(OutOfDate("tablet", "ada", Token("ada", adaPassword), 2));
    // Eve's own token does not open Ada's account, nor does a forged one.
    EXPECT_FALSE(OutOfDate("intruder", "ada", Token("eve", evePassword), 1));
    EXPECT_FALSE(OutOfDate("intruder", "ada", "forged", 1));
    EXPECT_EQ(social->LinkedPlayers("ada"), (std::vector<std::string>{"phone", "tablet"}));
}

}  // namespace
}  // namespace ServerTests
