/*
 * Checks small helpers that the rest of the core builds on: the registry of single instances,
 * lookups and conversions for dictionaries, optional values, a one-entry cache, and text and
 * colour functions. The tests mostly fix the edge cases, such as a missing key, an empty or null
 * value, or input that can't be parsed. The registry is shared by the whole process, so its tests
 * use a fixture that empties it on both sides; the other tests need no set-up.
 */
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "foundation/core/ColorUtils.h"
#include "foundation/core/CommonUtils.h"
#include "foundation/core/MonoMap.h"
#include "foundation/core/NullableExtensions.h"
#include "foundation/core/Singletons.h"
#include "foundation/core/text/StringUtils.h"

using namespace Core::Utils;

namespace {

// The id records which run of the factory made the instance.
struct Holder {
    int id = 0;
};
struct AudioManager {
    virtual ~AudioManager() = default;
};
// Stands for an implementation that is registered under its base type.
struct SilentAudioManager : AudioManager {};

class SingletonsTest : public ::testing::Test {
protected:
    // Instances left by an earlier test would keep a factory from running, so the registry is
    // emptied before as well as after.
    void SetUp() override { Singletons::Reset(); }
    void TearDown() override { Singletons::Reset(); }
};

}  // namespace

TEST_F(SingletonsTest, CreatesOnceAndAgainAfterRemove) {
    int made = 0;
    std::vector<int> destroyed;
    // Each run raises made first, so the first instance gets id 1 and the second id 2.
    auto factory = [&] { return std::make_shared<Holder>(Holder{++made}); };
    auto destructor = [&](const std::shared_ptr<Holder>& h) { destroyed.push_back(h->id); };

    auto first = Singletons::GetOrCreate<Holder>(factory, destructor);
    // The second call returns the same pointer and doesn't run the factory, so made stays 1.
    EXPECT_EQ(Singletons::GetOrCreate<Holder>(factory, destructor), first);
    EXPECT_EQ(made, 1);

    EXPECT_TRUE(Singletons::Remove<Holder>());
    // Removing what is no longer there reports false and doesn't run the destructor again:
    // destroyed holds a single 1 below.
    EXPECT_FALSE(Singletons::Remove<Holder>());
    auto second = Singletons::GetOrCreate<Holder>(factory, destructor);
    EXPECT_EQ(second->id, 2);
    EXPECT_EQ(destroyed, std::vector<int>{1});
    // The destructor refers to this test's locals: run it before they go.
    EXPECT_TRUE(Singletons::Remove<Holder>());
    EXPECT_EQ(destroyed, (std::vector<int>{1, 2}));
}

TEST_F(SingletonsTest, ResetRunsTheDestructorsThereAreAndEmptiesTheRegistry) {
    int destructorRuns = 0;
    Singletons::GetOrCreate<Holder>([] { return std::make_shared<Holder>(); },
                                    [&](const std::shared_ptr<Holder>&) { ++destructorRuns; });
    // Registered under the interface, not under the instance's own type.
    auto audio = Singletons::GetOrCreate<AudioManager>([] { return std::make_shared<SilentAudioManager>(); });
    std::shared_ptr<SilentAudioManager> ownType;
    // The registry goes by the type asked for, not by the type of the object. Asking for the
    // implementation finds nothing, although the registered instance is one.
    EXPECT_FALSE(Singletons::TryGet(ownType));
    std::shared_ptr<AudioManager> found;
    EXPECT_TRUE(Singletons::TryGet(found));
    EXPECT_EQ(found, audio);

    Singletons::Reset();
    // Only Holder was registered with a destructor; the audio manager without one must not stop
    // Reset.
    EXPECT_EQ(destructorRuns, 1);
    std::shared_ptr<Holder> holder = std::make_shared<Holder>();
    EXPECT_FALSE(Singletons::TryGet(holder));
    // A failed TryGet overwrites its argument with null, so a pointer the caller had there before
    // is lost.
    EXPECT_EQ(holder, nullptr);
    EXPECT_FALSE(Singletons::TryGet(found));
}

TEST_F(SingletonsTest, ANullInstanceStaysRegistered) {
    int made = 0;
    auto factory = [&] { ++made; return std::shared_ptr<Holder>(); };
    EXPECT_EQ(Singletons::GetOrCreate<Holder>(factory), nullptr);
    EXPECT_EQ(Singletons::GetOrCreate<Holder>(factory), nullptr);
    // What counts is the entry, not its value: a registered null is returned as it is, and the
    // factory isn't tried again.
    EXPECT_EQ(made, 1);
}

TEST(CommonUtils, DictionaryLookups) {
    const std::unordered_map<int, std::string> levels = {{1, "one"}, {2, "two"}};
    EXPECT_EQ(CommonUtils::GetOrDefault(levels, 2), "two");
    // A missing key gives the value type's default, here an empty string, so the caller can't tell
    // it from a stored empty string.
    EXPECT_EQ(CommonUtils::GetOrDefault2(levels, 7), "");
    EXPECT_EQ(CommonUtils::GetOrError2(levels, 1, "levels"), "one");
    try {
        CommonUtils::GetOrError(levels, 7, "levels");
        FAIL();
    } catch (const GameError& e) {
        EXPECT_STREQ(e.what(), "Key 7 not found in levels");
    }
    const std::map<std::string, int> counts = {{"coins", 0}};
    // GetNullable keeps the two apart: a stored 0 comes back as 0, a missing key as nullopt.
    EXPECT_EQ(CommonUtils::GetNullable(counts, "coins"), 0);
    EXPECT_EQ(CommonUtils::GetNullable(counts, "gems"), std::nullopt);
}

TEST(CommonUtils, IndexOfAndDictionaryText) {
    EXPECT_EQ(CommonUtils::IndexOf(std::vector<int>{}, [](int) { return true; }), -1);
    // The value 5 stands at 1 and at 3; the first match wins.
    EXPECT_EQ(CommonUtils::IndexOf(std::vector<int>{4, 5, 6, 5}, [](int v) { return v == 5; }), 1);
    EXPECT_EQ(CommonUtils::DictionaryToString(std::map<int, int>{}), "{}");
    const std::map<std::string, std::optional<int>> entries = {{"a", 1}, {"b", std::nullopt}};
    // std::map sorts its keys, which makes the order in this text predictable. An empty optional
    // is written as null.
    EXPECT_EQ(CommonUtils::DictionaryToString(entries), "{a: 1, b: null}");
    const std::map<int, bool> flags = {{1, true}};
    EXPECT_EQ(CommonUtils::DictionaryToString(flags), "{1: true}");
}

TEST(CommonUtils, UntypedTablesBecomeTypedDictionaries) {
    // The second value is an any holding nothing, which becomes an empty optional while its key is
    // kept.
    UntypedTable table = {{std::string("a"), std::optional<int>(1)}, {std::string("b"), std::any()}};
    auto dict = CommonUtils::HashtableToDictionary<std::string, std::optional<int>>(table);
    EXPECT_EQ(dict.size(), 2u);
    EXPECT_EQ(dict["a"], 1);
    EXPECT_EQ(dict["b"], std::nullopt);
    // A double isn't converted to an int: one value of the wrong type makes the whole conversion
    // throw.
    table.emplace_back(std::string("c"), 3.5);
    EXPECT_THROW((CommonUtils::HashtableToDictionary<std::string, std::optional<int>>(table)), InvalidCastError);
}

TEST(CommonUtils, SparseShorthands) {
    EXPECT_EQ(CommonUtils::TrueOrNull(true), true);
    EXPECT_EQ(CommonUtils::TrueOrNull(false), std::nullopt);
    EXPECT_EQ(CommonUtils::IntOrNull(0), std::nullopt);
    EXPECT_EQ(CommonUtils::IntOrNull(3), 3);
    // The second argument is the value that counts as the default and is dropped; without it that
    // is 0. With 5 as the default, 5 becomes nullopt and 0 is kept.
    EXPECT_EQ(CommonUtils::IntOrNull(5, 5), std::nullopt);
    EXPECT_EQ(CommonUtils::IntOrNull(0, 5), 0);
    EXPECT_EQ(CommonUtils::LongOrNull(0), std::nullopt);
    EXPECT_EQ(CommonUtils::LongOrNull(1700000000000), 1700000000000);
    EXPECT_EQ(CommonUtils::DateTimeOffsetFromNullableUnixSeconds(std::nullopt), std::nullopt);
    using namespace std::chrono;
    // 86400 seconds are one day and 61 are a minute and a second, so the result is 2 January 1970,
    // 00:01:01.
    EXPECT_EQ(CommonUtils::DateTimeOffsetFromNullableUnixSeconds(86400 + 61),
              sys_days(year(1970) / 1 / 2) + minutes(1) + seconds(1));
}

TEST(NullableExtensions, ExistsFoldAndMap) {
    std::optional<int> some = 4, none;
    auto isEven = [](int v) { return v % 2 == 0; };
    EXPECT_TRUE(NullableExtensions::Exists(some, isEven));
    // No value means false, whatever the predicate would say.
    EXPECT_FALSE(NullableExtensions::Exists(none, isEven));
    EXPECT_EQ(NullableExtensions::Fold(some, [] { return -1; }, [](int v) { return v * 2; }), 8);
    // Fold takes the function for the empty case first and the one for a value second.
    EXPECT_EQ(NullableExtensions::Fold(none, [] { return -1; }, [](int v) { return v * 2; }), -1);
    EXPECT_EQ(NullableExtensions::Map(some, [](int v) { return std::to_string(v); }), "4");
    EXPECT_EQ(NullableExtensions::Map(none, [](int v) { return std::to_string(v); }), std::nullopt);
}

TEST(MonoMap, KeepsOneEntry) {
    // The argument is what Get answers for a key other than the one held.
    MonoMap<std::string, int> cache(-1);
    EXPECT_EQ(cache.Get(""), 0);  // the key and value start as the types' defaults
    cache.Set("a", 5);
    EXPECT_EQ(cache.Get("a"), 5);
    EXPECT_EQ(cache.Get("b"), -1);
    // The cache answers -1 for "b", its default, so 7 is stored and "b" becomes the held key. The
    // next call finds 7, which isn't the default, and leaves it.
    cache.SetIfDefault("b", 7);
    EXPECT_EQ(cache.Get("b"), 7);
    cache.SetIfDefault("b", 9);
    EXPECT_EQ(cache.Get("b"), 7);
    EXPECT_EQ(cache.Get("a"), -1);  // switching keys forgot the first entry
}

TEST(StringUtils, EndingsAndFirstCharacters) {
    EXPECT_EQ(StringUtils::StripEnding("hotels.csv", ".csv"), "hotels");
    // The text is shorter than the ending and comes back whole.
    EXPECT_EQ(StringUtils::StripEnding("csv", ".csv"), "csv");
    // One ending is removed, not every repetition of it.
    EXPECT_EQ(StringUtils::StripEnding("a.csv.csv", ".csv"), "a.csv");

    struct Case {
        const char* text;
        const char* capitalized;
        const char* lowered;
    };
    // The first character can take two bytes in UTF-8, so changing a single byte isn't enough. The
    // literals are split where a letter such as b, d or a follows, because the hex escape would
    // otherwise take it in as another digit. The last case moves to another lead byte: C3 BF
    // becomes C5 B8.
    const Case cases[] = {
        {"", "", ""},
        {"hotel", "Hotel", "hotel"},
        {"Hotel", "Hotel", "hotel"},
        {"1st", "1st", "1st"},
        {"\xC3\x89LAN", "\xC3\x89LAN", "\xC3\xA9LAN"},                        // ÉLAN
        {"\xD1\x89\xD1\x83", "\xD0\xA9\xD1\x83", "\xD1\x89\xD1\x83"},        // щу
        {"\xD0\x81\xD0\x96", "\xD0\x81\xD0\x96", "\xD1\x91\xD0\x96"},        // ЁЖ
        {"\xC4\x85" "b", "\xC4\x84" "b", "\xC4\x85" "b"},                       // ąb
        {"\xC5\x81\xC3\xB3" "d\xC5\xBA", "\xC5\x81\xC3\xB3" "d\xC5\xBA",
         "\xC5\x82\xC3\xB3" "d\xC5\xBA"},                                         // Łódź
        {"\xC5\xBC" "aba", "\xC5\xBB" "aba", "\xC5\xBC" "aba"},                 // żaba
        {"\xC3\xBF", "\xC5\xB8", "\xC3\xBF"},                                  // ÿ
    };
    for (const auto& c : cases) {
        EXPECT_EQ(StringUtils::Capitalize(c.text), c.capitalized) << c.text;
        // Only the first character changes; the capitals after it in the third and fourth letters
        // of "ÉLAN" stay.
        EXPECT_EQ(StringUtils::FirstCharToLowerCase(c.text), c.lowered) << c.text;
    }
}

TEST(ColorUtils, HtmlColourTexts) {
    EXPECT_EQ(ColorUtils::orangeColor, (Platform::Color{1, 165 / 255.0f, 0, 1}));
    EXPECT_EQ(ColorUtils::greyColor, (Platform::Color{192 / 255.0f, 192 / 255.0f, 192 / 255.0f, 1}));
    EXPECT_EQ(ColorUtils::HashToColor("#30D5C8"), ColorUtils::turquoiseColor);
    // With eight digits the last two are the alpha: 0x80 is 128, about half.
    EXPECT_EQ(ColorUtils::HashToColor("#00000080"), (Platform::Color{0, 0, 0, 128 / 255.0f}));
    // In the short form each digit is doubled, so "#f08" reads as ff, 00 and 88, and 0x88 is 136.
    // A fourth digit is the alpha, doubled in the same way.
    EXPECT_EQ(ColorUtils::HashToColor("#f08"), (Platform::Color{1, 0, 136 / 255.0f, 1}));
    EXPECT_EQ(ColorUtils::HashToColor("#f088"), (Platform::Color{1, 0, 136 / 255.0f, 136 / 255.0f}));
    // Colour names, a missing '#', digits that aren't hexadecimal and counts of 0, 5 or 10 digits
    // all give white and no error, so a caller can't tell a bad text from a real white.
    for (const char* text : {"", "#", "orange", "ffa500", "#ffa50", "#ggg", "#ffa500ff00"}) {
        EXPECT_EQ(ColorUtils::HashToColor(text), Platform::Color::white()) << text;
    }
}
