// The marathon groups: a qualified player is placed once, the order goes out in the
// answer that placed them, the table calls answer only a member with the sync's
// authentication, and the generated competitors' scores grow with the server clock.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "ServerFixture.h"
#include "server/MarathonGroups.h"

namespace ServerTests {
namespace {

using Json = nlohmann::json;

class MarathonGroupsTest : public ServerTest {
protected:
    void SetUp() override {
        ServerTest::SetUp();
        groups = std::make_unique<Server::MarathonGroups>(*store, (folder / "server.db").string(), [this] { return nowMs; });
        groups->RegisterWith(*game);
        secret = Create("p1");
    }
    void TearDown() override {
        groups.reset();
        ServerTest::TearDown();
    }
    // p1's record with a joined marathon 7 at that score, qualified or not.
    PlayerDto Joined(int32_t score, bool qualified, std::optional<std::string> group = std::nullopt) {
        PlayerDto dto = Record("p1", 22);
        Model::Players::HappeningDto happening;
        happening.id = 7;
        happening.activated = nowMs;
        if (qualified) happening.lastPopupState = 10;
        dto.happenings = Model::Players::HappeningsDto{{happening}};
        Model::Players::ActiveMarathonDto active;
        active.id = 7;
        active.score = score;
        active.groupId = std::move(group);
        dto.marathons = Model::Players::MarathonsDto{std::nullopt, std::vector{active}};
        dto.social = Model::Players::SocialDto{};
        dto.social->nick = "Zev<b>";
        return dto;
    }
    std::vector<Json> Orders(const std::string& replyBody) {
        const auto resp = ParseJson<UpdateResp>(replyBody);
        std::vector<Json> orders;
        if (!resp.payload) return orders;
        const auto payload = OpenPayload(resp.payload);
        if (payload && payload->commands)
            for (const auto& command : *payload->commands) orders.push_back(Json::parse(command));
        return orders;
    }
    std::string TableBody(const std::optional<std::string>& group, const std::optional<AuthDto>& auth) {
        Json body{{"groupId", group ? Json(*group) : Json(nullptr)}};
        CheckReq req;
        req.auth = auth;
        Json withAuth = Json::parse(WriteJson(req));
        withAuth.update(body);
        return withAuth.dump();
    }

    int64_t nowMs = 1'800'000'000'000;
    std::unique_ptr<Server::MarathonGroups> groups;
    std::string secret;
};

TEST_F(MarathonGroupsTest, QualifiedPlayerIsPlacedOnceAndTheOrderGoesOutInThatAnswer) {
    Server::Reply reply = game->Handle(SyncPaths::update, UpdateBody("p1", secret, Joined(15, false)));
    ASSERT_EQ(reply.status, 200) << reply.body;
    EXPECT_TRUE(Orders(reply.body).empty());
    reply = game->Handle(SyncPaths::update, UpdateBody("p1", secret, Joined(25, true)));
    ASSERT_EQ(reply.status, 200) << reply.body;
    const auto orders = Orders(reply.body);
    ASSERT_EQ(orders.size(), 1u);
    EXPECT_EQ(orders[0]["name"], "assignCompetitionGroup");
    EXPECT_EQ(orders[0]["data"]["competitionId"], 7);
    const std::string group = orders[0]["data"]["groupId"];
    // Asked again before the order ran: the same order, no second group.
    CheckReq check;
    check.auth = Auth("p1", secret);
    reply = game->Handle(SyncPaths::check, WriteJson(check));
    EXPECT_EQ(Orders(reply.body).size(), 1u);
    ASSERT_EQ(groups->Groups().size(), 1u);
    EXPECT_EQ(groups->Groups()[0].groupId, group);
    const auto table = groups->Table(group);
    EXPECT_EQ(table.size(), size_t(Server::MarathonGroups::competitorsPerGroup + 1));
}

TEST_F(MarathonGroupsTest, TableCallsAnswerOnlyAMemberWithTheAuthentication) {
    game->Handle(SyncPaths::update, UpdateBody("p1", secret, Joined(25, true)));
    const std::string group = groups->Groups().at(0).groupId;
    const std::string other = Create("p2");
    struct Case {
        std::string body;
        int status;
    };
    const Case cases[] = {
        {TableBody(group, std::nullopt), 401},
        {TableBody(group, Auth("p1", std::string("wrong"))), 403},
        {TableBody("nope", Auth("p1", secret)), 404},
        {TableBody(group, Auth("p2", other)), 404},  // not a member
        {TableBody(std::nullopt, Auth("p1", secret)), 400},
        {"{", 400},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(game->Handle(Server::MarathonPaths::scores, c.body).status, c.status) << c.body;
        EXPECT_EQ(game->Handle(Server::MarathonPaths::players, c.body).status, c.status) << c.body;
    }
    const Server::Reply players = game->Handle(Server::MarathonPaths::players, TableBody(group, Auth("p1", secret)));
    ASSERT_EQ(players.status, 200) << players.body;
    const Json rows = Json::parse(players.body)["players"];
    EXPECT_EQ(rows["p1"]["nick"], "Zev<b>");  // as the player chose it; the game shows it as plain text
    int cheaters = 0;
    for (const auto& [id, row] : rows.items()) cheaters += row.value("c", false) ? 1 : 0;
    EXPECT_EQ(cheaters, 3);
}

TEST_F(MarathonGroupsTest, ScoresGrowWithTheServerClockAndTheOwnScoreComesFromTheRecord) {
    game->Handle(SyncPaths::update, UpdateBody("p1", secret, Joined(25, true)));
    const std::string group = groups->Groups().at(0).groupId;
    auto scores = [&] {
        const Server::Reply reply = game->Handle(Server::MarathonPaths::scores, TableBody(group, Auth("p1", secret)));
        EXPECT_EQ(reply.status, 200) << reply.body;
        return Json::parse(reply.body)["scores"];
    };
    const Json first = scores();
    EXPECT_EQ(first["p1"], 25);
    nowMs += 2LL * 86'400'000;
    game->Handle(SyncPaths::update, UpdateBody("p1", secret, Joined(140, true, group)));
    const Json later = scores();
    EXPECT_EQ(later["p1"], 140);
    int grew = 0, fast = 0, slow = 0;
    for (const auto& [id, score] : later.items()) {
        if (id == "p1") continue;
        grew += score.get<int>() > first[id].get<int>() ? 1 : 0;
        fast += score.get<int>() > 150 ? 1 : 0;
        slow += score.get<int>() < 40 ? 1 : 0;
    }
    EXPECT_GE(grew, 45);
    EXPECT_GT(fast, 3);
    EXPECT_GT(slow, 3);
}

}  // namespace
}  // namespace ServerTests
