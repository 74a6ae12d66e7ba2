/*
 * Checks how records become JSON text and are read back, and which errors come from text that does
 * not fit. Macros declare the records and list their fields, and Profile holds Boosters singly and
 * in a list, so nested records are covered. Reading keeps a field's default unless the text has a
 * non-null value for it. A value of the wrong type is reported with the path of its member,
 * whereas text that is not valid JSON is reported with a byte position and without its content.
 */
#include <gtest/gtest.h>

#include <cstdint>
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
    // These defaults differ from zero, false and the empty text, so a field that kept its default
    // can be told from one that was cleared: 100 coins, not 0.
    std::string name = "Guest";
    int coins = 100;
    bool sound = true;
    std::optional<int64_t> lastVisit;
    std::optional<Booster> booster;
    std::vector<Booster> boosters;
    std::map<std::string, int> counters;
};
HOTEL_JSON_DECLARE(Profile)

// One member of each kind of number.
struct Numbers {
    int32_t small = 0;
    int64_t big = 0;
    uint8_t tiny = 0;
    float ratio = 0;
    double precise = 0;
    std::vector<int32_t> list;
};
HOTEL_JSON_DECLARE(Numbers)

HOTEL_JSON_RECORD(Booster, id, count)
HOTEL_JSON_RECORD(Profile, name, coins, sound, lastVisit, booster, boosters, counters)
HOTEL_JSON_RECORD(Numbers, small, big, tiny, ratio, precise, list)

}  // namespace JsonHelperTestRecords

namespace {

using Core::Utils::JsonHelper;
using JsonHelperTestRecords::Booster;
using JsonHelperTestRecords::Numbers;
using JsonHelperTestRecords::Profile;

TEST(JsonHelper, WritesCompactTextWithoutNullMembersAtAnyDepth) {
    Profile profile;
    profile.name = "Zoë \"Z\"";
    profile.booster = Booster{"magnet", std::nullopt};
    profile.boosters = {{"clock", 2}, {"coffee", std::nullopt}};
    profile.counters = {{"ads", 3}};
    // Members come out in alphabetical order, not in field order: count stands before id, and
    // boosters before coins. The empty lastVisit is left out like the empty counts inside the
    // boosters, while the letter ë stays as it is and the quotes are escaped.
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
    // A null counts as an absent member even for a field that is not optional, so "coins":null
    // keeps 100. Unknown members are skipped, in the record itself and in a nested one.
    for (auto& c : cases) {
        SCOPED_TRACE(c.text);
        const auto profile = JsonHelper::FromJson<Profile>(c.text);
        EXPECT_EQ(profile.name, c.name);
        EXPECT_EQ(profile.coins, c.coins);
        // None of the texts mentions sound, so its default has to survive each of them.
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
    // The records are compared through their texts, which covers all members at once.
    EXPECT_EQ(JsonHelper::ToJson(back), JsonHelper::ToJson(profile));
    // Zero is a value: a count of 0 is written and read back, while an empty optional would be
    // left out.
    EXPECT_EQ(back.boosters.at(0).count, 0);
}

TEST(JsonHelper, FailsOnTextThatIsNotTheRecord) {
    // Three failures with three error types: valid JSON that is not an object, an object with a
    // member of the wrong type, and text that breaks off.
    EXPECT_THROW(JsonHelper::FromJson<Profile>("[1,2]"), Core::Utils::InvalidCastError);
    EXPECT_THROW(JsonHelper::FromJson<Profile>(R"({"coins":"many"})"), Core::Utils::JsonMemberError);
    EXPECT_THROW(JsonHelper::FromJson<Profile>(R"({"coins":)"), Core::Utils::JsonTextError);
}

TEST(JsonHelper, ReadsNumbersOnlyFromJsonNumbersThatFitTheField) {
    const auto read = JsonHelper::FromJson<Numbers>(
        R"({"small":-2147483648,"big":9223372036854775807,"tiny":255,"ratio":2.5,"precise":1e300,"list":[1,-2]})");
    // The integers in this text are the limits of their fields, so they must be accepted; the
    // table below has values just outside, such as 256 for tiny and -2147483649 for small.
    EXPECT_EQ(read.small, INT32_MIN);
    EXPECT_EQ(read.big, INT64_MAX);
    EXPECT_EQ(read.tiny, 255);
    // 2.5 has an exact float form, so the comparison needs no tolerance.
    EXPECT_EQ(read.ratio, 2.5f);
    EXPECT_EQ(read.precise, 1e300);
    EXPECT_EQ(read.list, (std::vector<int32_t>{1, -2}));
    EXPECT_EQ(JsonHelper::FromJson<Numbers>(R"({"ratio":3})").ratio, 3.0f);  // an integer is a number

    // Nothing is rounded, clipped or converted: 4.0 is refused for an integer field although it is
    // whole, as are true and "7". One bad element fails the whole list, and the error names the
    // list without an index.
    const struct {
        const char* text;
        const char* member;
    } wrong[] = {
        {R"({"small":true})", "small"},
        {R"({"small":4.9})", "small"},
        {R"({"small":4.0})", "small"},
        {R"({"small":3000000000})", "small"},
        {R"({"small":-2147483649})", "small"},
        {R"({"small":"7"})", "small"},
        {R"({"big":1e300})", "big"},
        {R"({"big":18446744073709551615})", "big"},
        {R"({"tiny":256})", "tiny"},
        {R"({"tiny":-1})", "tiny"},
        {R"({"ratio":1e300})", "ratio"},
        {R"({"ratio":false})", "ratio"},
        {R"({"list":[1,2.5]})", "list"},
        {R"({"list":{"a":1}})", "list"},
    };
    for (const auto& c : wrong) {
        SCOPED_TRACE(c.text);
        try {
            JsonHelper::FromJson<Numbers>(c.text);
            ADD_FAILURE() << "no error";
        } catch (const Core::Utils::JsonMemberError& e) {
            EXPECT_EQ(e.memberPath(), c.member);
            // The message has to start with this text; the reason after the colon is left open.
            EXPECT_EQ(std::string(e.what()).rfind(std::string("Wrong JSON type of member ") + c.member + ": ", 0), 0u)
                << e.what();
        }
    }
}

// Names of nested records are joined by dots, and a list adds no index: the bad id in the second
// booster gives "boosters.id". A map of plain numbers is named as a whole, without the key, so a
// bad "ads" gives "counters".
TEST(JsonHelper, AWrongMemberOfANestedRecordIsNamedWithItsPath) {
    const struct {
        const char* text;
        const char* member;
    } cases[] = {
        {R"({"booster":{"id":"clock","count":1.5}})", "booster.count"},
        {R"({"boosters":[{"id":"clock"},{"id":3}]})", "boosters.id"},
        {R"({"counters":{"ads":true}})", "counters"},
        {R"({"sound":1})", "sound"},
        {R"({"lastVisit":1e300})", "lastVisit"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        try {
            JsonHelper::FromJson<Profile>(c.text);
            ADD_FAILURE() << "no error";
        } catch (const Core::Utils::JsonMemberError& e) {
            EXPECT_EQ(e.memberPath(), c.member);
        }
    }
}

TEST(JsonHelper, TextThatIsNoJsonIsAnErrorThatGivesOnlyThePlace) {
    // 1e400 is written correctly but is beyond the range of a double, so it counts as invalid
    // text, not as a wrong member. The other two texts break off before they are complete.
    for (const std::string text : {R"({"coins":1e400})", R"({"key":"secret-key-that-is-cut)", R"(["secret-id")"}) {
        SCOPED_TRACE(text);
        try {
            JsonHelper::Parse(text);
            ADD_FAILURE() << "no error";
        } catch (const Core::Utils::JsonTextError& e) {
            EXPECT_EQ(std::string(e.what()).rfind("The text is not valid JSON (at byte ", 0), 0u) << e.what();
            // Each text carries a marker, "secret" or 1e400, that would show up here if the
            // message quoted its input.
            EXPECT_EQ(std::string(e.what()).find("secret"), std::string::npos) << e.what();
            EXPECT_EQ(std::string(e.what()).find("1e400"), std::string::npos) << e.what();
        }
    }
}

}  // namespace
