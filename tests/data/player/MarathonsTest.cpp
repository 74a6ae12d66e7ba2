/*
 * Checks which marathons a player has joined, how long they are kept and which league the player
 * holds per kind. The deletion date depends on ServerTime, so the fixture replaces the platform
 * clock and restarts ServerTime whenever a test moves to another second. Expiry acts when the
 * state is written, not when it is read or searched.
 */
#include <gtest/gtest.h>

#include <string>

#include "data/player/happenings/PlayerMarathons.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/json/JsonHelper.h"
#include "platform/time/Clock.h"

using Core::Utils::JsonHelper;
using Model::Players::MarathonsDto;
using Model::Players::SubStates::PlayerMarathons;

namespace {

constexpr int64_t T = 1'800'000'000;
// 14 * 86400 seconds.
constexpr int64_t fourteenDays = 1'209'600;

class MarathonsTest : public ::testing::Test {
protected:
    void SetUp() override { SetServerNow(T); }
    void TearDown() override {
        Core::Utils::ServerTime::RunOnStart();
        Platform::Clock::Reset();
    }
    static void SetServerNow(int64_t seconds) {
        // The clock counts in milliseconds. It has to be replaced before ServerTime starts, or the
        // start would still see the former time.
        Platform::Clock::SetUtcNow([seconds] { return seconds * 1000; });
        Core::Utils::ServerTime::RunOnStart();
    }
    static PlayerMarathons Read(const std::string& text) { return PlayerMarathons(JsonHelper::FromJson<MarathonsDto>(text)); }
};

}  // namespace

// ToDto leaves out an entry from the second of its deleteOn: at T + 100 marathon 11 is no longer
// written, but GetActive still finds it with its score.
TEST_F(MarathonsTest, JoinedMarathonsPastTheirDeletionTimeAreFoundButNotStored) {
    struct Case {
        const char* name;
        int64_t now;
        const char* stored;
    };
    const std::string text = R"({"active":[{"deleteOn":1800000100,"groupId":"g-1","id":11,"score":40},{"deleteOn":1800000200,"id":12}]})";
    const Case cases[] = {
        {"bothAhead", T, R"({"active":[{"deleteOn":1800000100,"groupId":"g-1","id":11,"score":40},{"deleteOn":1800000200,"id":12}]})"},
        {"firstAtItsTime", T + 100, R"({"active":[{"deleteOn":1800000200,"id":12}]})"},
        {"bothPast", T + 500, R"({"active":[]})"},
    };
    for (const Case& c : cases) {
        // Loading happens at T in each case, so only the time of writing differs.
        SetServerNow(T);
        PlayerMarathons marathons = Read(text);
        SetServerNow(c.now);
        EXPECT_EQ(JsonHelper::ToJson(marathons.ToDto()), c.stored) << c.name;
        ASSERT_NE(marathons.GetActive(11), nullptr) << c.name;
        EXPECT_EQ(marathons.GetActive(11)->score, 40) << c.name;
    }
    // Without any marathon the list itself is absent, whereas a list whose entries all expired is
    // written as an empty array.
    EXPECT_EQ(JsonHelper::ToJson(PlayerMarathons().ToDto()), "{}");
}

// A record without deleteOn gets the load time plus 1209600 seconds; a new one counts from the
// moment it is added, here 50 seconds later.
TEST_F(MarathonsTest, AJoinedMarathonIsKeptFourteenDaysFromWhenItIsMadeOrReadWithoutADate) {
    PlayerMarathons marathons = Read(R"({"active":[{"id":4,"score":3,"personalGoalRewarded":2}]})");
    EXPECT_EQ(marathons.GetActive(4)->deleteOn, T + fourteenDays);
    EXPECT_EQ(marathons.GetActive(4)->personalGoalRewarded, 2);

    SetServerNow(T + 50);
    auto& joined = marathons.GetOrAddActive(5);
    EXPECT_EQ(joined.deleteOn, T + 50 + fourteenDays);
    EXPECT_EQ(joined.score, 0);
    EXPECT_FALSE(joined.groupId.has_value());
    EXPECT_EQ(&marathons.GetOrAddActive(4), marathons.GetActive(4));
    EXPECT_EQ(&joined, marathons.GetActive(5));  // still the same entry after the lookups

    // Puts a second entry with id 4 straight into the list, to show that removal takes out each
    // match and leaves only marathon 5.
    marathons.active.emplace_back(4);
    marathons.AdmRemoveActive(4);
    EXPECT_EQ(marathons.GetActive(4), nullptr);
    EXPECT_EQ(marathons.active.size(), 1u);
}

// The floor of 1 belongs to the getter: a stored 0 reads as 1 but is written back as 0. Asking for
// an unknown kind also gives 1 and adds no entry.
TEST_F(MarathonsTest, LeaguesStartAtOneAndNeverReadBelowIt) {
    PlayerMarathons marathons = Read(R"({"persistent":[{"kind":1,"leagueNum":0},{"kind":2,"leagueNum":4,"isKing":true}]})");
    EXPECT_EQ(marathons.GetLeagueNum(1), 1);
    EXPECT_EQ(marathons.GetLeagueNum(2), 4);
    EXPECT_EQ(marathons.GetLeagueNum(3), 1);
    EXPECT_EQ(marathons.GetPersistent(3), nullptr);

    auto& added = marathons.GetOrAddPersistent(3);
    EXPECT_EQ(added.leagueNum, 1);
    EXPECT_FALSE(added.isKing);
    EXPECT_TRUE(marathons.GetPersistent(2)->isKing);
    EXPECT_EQ(JsonHelper::ToJson(marathons.ToDto()),
              R"({"persistent":[{"kind":1,"leagueNum":0},{"isKing":true,"kind":2,"leagueNum":4},{"kind":3,"leagueNum":1}]})");
}
