#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "foundation/core/json/JsonHelper.h"
#include "foundation/core/json/JsonRecord.h"
#include "foundation/core/log/Errors.h"

namespace JsonHelperTestRecords {

struct Booster {
    std::string id;
    std::optional<int> count;
};
HOTEL_JSON_DECLARE(Booster)

struct Profile {
    std::string name = "Guest";
    int coins = 100;
    bool sound = true;
    std::optional<int64_t> lastVisit;
    std::optional<Booster> booster;
    std::vector<Booster> boosters;
    std::map<std::string, int> counters;
};
HOTEL_JSON_DECLARE(Profile)

HOTEL_JSON_RECORD(Booster, id, count)
HOTEL_JSON_RECORD(Profile, name, coins, sound, lastVisit, booster, boosters, counters)

}  // namespace JsonHelperTestRecords

namespace {

using Core::Utils::JsonHelper;
using JsonHelperTestRecords::Booster;
using JsonHelperTestRecords::Profile;

TEST(JsonHelper, WritesCompactTextWithoutNullMembersAtAnyDepth) {
    Profile profile;
    profile.name = "Zoë \"Z\"";
    profile.booster = Booster{"magnet", std::nullopt};
    profile.boosters = {{"clock", 2}, {"coffee", std::nullopt}};
    profile.counters = {{"ads", 3}};
    EXPECT_EQ(JsonHelper::ToJson(profile),
              R"({"booster":{"id":"magnet"},"boosters":[{"count":2,"id":"clock"},{"id":"coffee"}],)"
              R"("coins":100,"counters":{"ads":3},"name":"Zoë \"Z\"","sound":true})");
}

TEST(JsonHelper, ReadsMembersThatAreThereAndKeepsDefaultsForTheRest) {
    struct Case {
        const char* text;
        std::string name;
        int coins;
        std::optional<int64_t> lastVisit;
        std::optional<std::string> boosterId;
    } cases[] = {
        {R"({})", "Guest", 100, std::nullopt, std::nullopt},
        {R"({"coins":7,"unknown":{"deep":[1,2]},"lastVisit":1700000000123})", "Guest", 7, 1700000000123, std::nullopt},
        {R"({"name":null,"coins":null,"lastVisit":null,"booster":null})", "Guest", 100, std::nullopt, std::nullopt},
        {R"({"name":"Ann","booster":{"id":"clock","extra":1}})", "Ann", 100, std::nullopt, "clock"},
    };
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto profile = JsonHelper::FromJson<Profile>(c.text);
        EXPECT_EQ(profile.name, c.name);
        EXPECT_EQ(profile.coins, c.coins);
        EXPECT_TRUE(profile.sound);
        EXPECT_EQ(profile.lastVisit, c.lastVisit);
        EXPECT_EQ(profile.booster ? std::optional<std::string>(profile.booster->id) : std::nullopt, c.boosterId);
    }
}

TEST(JsonHelper, RoundTripsARecord) {
    Profile profile;
    profile.coins = -5;
    profile.lastVisit = 42;
    profile.boosters = {{"clock", 0}};
    const auto back = JsonHelper::FromJson<Profile>(JsonHelper::ToJson(profile));
    EXPECT_EQ(JsonHelper::ToJson(back), JsonHelper::ToJson(profile));
    EXPECT_EQ(back.boosters.at(0).count, 0);
}

TEST(JsonHelper, FailsOnTextThatIsNotTheRecord) {
    EXPECT_THROW(JsonHelper::FromJson<Profile>("[1,2]"), Core::Utils::InvalidCastError);
    EXPECT_THROW(JsonHelper::FromJson<Profile>(R"({"coins":"many"})"), nlohmann::json::type_error);
    EXPECT_THROW(JsonHelper::FromJson<Profile>(R"({"coins":)"), nlohmann::json::parse_error);
}

}  // namespace
