// The marathon groups: a qualified player is placed once, the order goes out in the
// answer that placed them, the table calls answer only a member with the sync's
// authentication, the generated competitors' scores grow with the server clock, and a
// group never holds more than its size.
#include <gtest/gtest.h>
#include <sqlite3.h>

#include <algorithm>
#include <map>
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
        Open("server.db");
    }
    // The server over that file of the test's folder; p1 a new player on it.
    void Open(const std::string& file, Server::MarathonGroups::GroupSizeOf groupSizeOf = {}) {
        groups.reset();
        game.reset();
        store.reset();
        const std::string path = (folder / file).string();
        store = std::make_unique<Server::PlayerStore>(path);
        game = std::make_unique<Server::GameServer>(*store);
        groups = std::make_unique<Server::MarathonGroups>(*store, path, [this] { return nowMs; }, std::move(groupSizeOf));
        groups->RegisterWith(*game);
        secret = Create("p1");
    }
    void TearDown() override {
        groups.reset();
        ServerTest::TearDown();
    }
    // A record (p1's unless named) with a joined marathon 7 at that score, qualified or not.
    PlayerDto Joined(int32_t score, bool qualified, std::optional<std::string> group = std::nullopt,
                     const std::string& id = "p1") {
        PlayerDto dto = Record(id, 22);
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
    EXPECT_EQ(table.size(), size_t(Server::MarathonGroups::defaultGroupSize));
    EXPECT_EQ(std::count_if(table.begin(), table.end(), [](const auto& row) { return row.real; }), 1);
}

// Qualified players placed one after the other: each into the oldest group with room;
// every table holds the group's size, the generated competitors in what the real
// players leave.
TEST_F(MarathonGroupsTest, AGroupNeverHoldsMoreThanItsSize) {
    struct Case {
        std::optional<int32_t> definedSize;  // the marathon definition's group size
        int players;
        std::vector<int64_t> realPlayersByGroup;
        int32_t rows;  // of each group's table
    };
    const Case cases[] = {
        {std::nullopt, 11, {10, 1}, 50},
        {30, 3, {3}, 30},
        {5, 6, {5, 1}, 5},
        {1, 2, {1, 1}, 1},
        {0, 1, {1}, 50},  // a size that is no size: the default
    };
    int file = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.definedSize ? std::to_string(*c.definedSize) : "no definition");
        Open("case-" + std::to_string(++file) + ".db",
             [&c](int32_t id) { return id == 7 ? c.definedSize : std::optional<int32_t>(); });
        std::map<std::string, std::string> secrets;
        for (int i = 0; i < c.players; ++i) {
            const std::string id = "q" + std::to_string(i);
            secrets[id] = Create(id);
            const Server::Reply reply = game->Handle(SyncPaths::update, UpdateBody(id, secrets[id], Joined(25, true, {}, id)));
            ASSERT_EQ(reply.status, 200) << reply.body;
            ASSERT_EQ(Orders(reply.body).size(), 1u) << id;
        }
        const auto placed = groups->Groups();
        ASSERT_EQ(placed.size(), c.realPlayersByGroup.size());
        for (size_t g = 0; g < placed.size(); ++g) {
            EXPECT_EQ(placed[g].realPlayers, c.realPlayersByGroup[g]);
            EXPECT_EQ(placed[g].size, c.rows);
            const auto table = groups->Table(placed[g].groupId);
            EXPECT_EQ(table.size(), size_t(c.rows));
            EXPECT_EQ(std::count_if(table.begin(), table.end(), [](const auto& row) { return row.real; }),
                      std::min<int64_t>(c.realPlayersByGroup[g], c.rows));
        }
        // What a member is served is the same table.
        const std::string first = placed[0].groupId;
        const Server::Reply scores = game->Handle(Server::MarathonPaths::scores, TableBody(first, Auth("q0", secrets["q0"])));
        ASSERT_EQ(scores.status, 200) << scores.body;
        EXPECT_EQ(Json::parse(scores.body)["scores"].size(), size_t(c.rows));
    }
}

// A group stored before groups kept their size is read as one of the default size, and
// a new player joins it while it has room; a group keeps the size it was made with
// when the definition changes.
TEST_F(MarathonGroupsTest, StoredGroupsStayReadable) {
    {
        sqlite3* db = nullptr;
        ASSERT_EQ(sqlite3_open((folder / "old.db").string().c_str(), &db), SQLITE_OK);
        const char* before =
            "CREATE TABLE marathon_groups (group_id TEXT PRIMARY KEY, marathon_id INTEGER NOT NULL,"
            " created_at INTEGER NOT NULL);"
            "CREATE TABLE marathon_members (player_id TEXT NOT NULL, marathon_id INTEGER NOT NULL,"
            " group_id TEXT NOT NULL, PRIMARY KEY (player_id, marathon_id));"
            "INSERT INTO marathon_groups VALUES ('old-group', 7, 1799990000000);"
            "INSERT INTO marathon_members VALUES ('old-player', 7, 'old-group');";
        ASSERT_EQ(sqlite3_exec(db, before, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
        sqlite3_close(db);
    }
    int32_t definedSize = 20;
    Open("old.db", [&definedSize](int32_t) { return std::optional<int32_t>(definedSize); });
    ASSERT_EQ(groups->Groups().size(), 1u);
    EXPECT_EQ(groups->Groups()[0].size, Server::MarathonGroups::defaultGroupSize);
    EXPECT_EQ(groups->Table("old-group").size(), size_t(Server::MarathonGroups::defaultGroupSize));
    ASSERT_EQ(game->Handle(SyncPaths::update, UpdateBody("p1", secret, Joined(25, true))).status, 200);
    ASSERT_EQ(groups->Groups().size(), 1u);
    EXPECT_EQ(groups->Groups()[0].realPlayers, 2);
    EXPECT_EQ(groups->Table("old-group").size(), size_t(Server::MarathonGroups::defaultGroupSize));

    // Ten in the old group: the next opens a group of the defined size, which keeps it.
    for (int i = 0; i < 9; ++i) {
        const std::string id = "r" + std::to_string(i);
        game->Handle(SyncPaths::update, UpdateBody(id, Create(id), Joined(25, true, {}, id)));
    }
    const auto placed = groups->Groups();
    ASSERT_EQ(placed.size(), 2u);
    EXPECT_EQ(placed[0].realPlayers, 10);
    EXPECT_EQ(placed[1].realPlayers, 1);
    definedSize = 40;
    EXPECT_EQ(groups->Table(placed[1].groupId).size(), 20u);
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
