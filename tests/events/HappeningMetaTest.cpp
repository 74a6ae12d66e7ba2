/*
 * Checks how one event definition is read from JSON and which rules it then applies. Most tests
 * write an event with the fixture's helpers, build a HappeningMeta from it and ask it about dates,
 * level conditions, usability or rewards. Two kinds of bad input are kept apart: a definition that
 * cannot be built throws, while one that is built but unfit for this app is refused later by
 * CanBeUsed with a log line. Times are passed in as seconds, so these tests need neither the
 * loader nor frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "EventsFixture.h"
#include "data/player/happenings/HappeningsMetaDto.h"
#include "foundation/core/json/JsonHelper.h"
#include "foundation/core/log/Errors.h"
#include "foundation/core/log/Log.h"

using Model::Happenings::HappeningMeta;
using Model::Happenings::HappeningMetaDto;
using Model::Happenings::HappeningType;
using Model::Happenings::SeasonPassSkin;

namespace EventsTest {
namespace {

// Goes through the DTO as a download would, so a failure can come from reading the JSON or from
// the HappeningMeta constructor; both reach the caller as exceptions.
HappeningMeta Build(const std::string& json) {
    return HappeningMeta(Core::Utils::JsonHelper::FromJson<HappeningMetaDto>(json));
}

using HappeningMetaTest = EventsTest;

TEST_F(HappeningMetaTest, KindsAndSkinsAreReadAsTheRulesSay) {
    struct Case {
        std::string tpe, skin;
        HappeningType type;
        SeasonPassSkin parsedSkin;
    };
    // The event type must match in case, so "SeasonPass" is unsupported, whereas the skin
    // "HALLOWEEN" is accepted. The section is read for an unsupported type as well, which is why
    // its skin can be checked in all four cases.
    for (const Case& c : std::vector<Case>{{"seasonPass", "cabaret", HappeningType::seasonPass, SeasonPassSkin::cabaret},
                                           {"seasonPass", "HALLOWEEN", HappeningType::seasonPass, SeasonPassSkin::halloween},
                                           {"SeasonPass", "cabaret", HappeningType::unsupported, SeasonPassSkin::cabaret},
                                           {"goldkitty", "cabaret", HappeningType::unsupported, SeasonPassSkin::cabaret}}) {
        std::string extra = seasonPass;
        // 7 is the length of "cabaret".
        extra.replace(extra.find("cabaret"), 7, c.skin);
        const HappeningMeta meta = Build(Event(1, c.tpe, 0, 30, extra));
        EXPECT_EQ(meta.tpe, c.type) << c.tpe;
        EXPECT_EQ(meta.seasonPass->skin, c.parsedSkin) << c.skin;
    }
}

TEST_F(HappeningMetaTest, DatesDurationAndFinish) {
    // Without pass the event may be activated until its end; with pass only until then.
    const HappeningMeta open = Build(Event(1, "goldKitty", 0, 10));
    EXPECT_EQ(open.pass, open.end);
    const HappeningMeta passed =
        Build(Event(2, "goldKitty", 0, 10, R"(,"pass":")" + Date(5) + R"(")"));
    // Hotel 3 is past the level condition, which leaves the dates alone to decide.
    SetPosition(3, 1);
    // Start, pass and end are inclusive to the second: activation is allowed at exactly day 5 and
    // refused one second later, and one second before the start is too early.
    EXPECT_FALSE(passed.CanActivateNewEvent(T0 + 5 * day, *player).IsLeft());
    EXPECT_EQ(passed.CanActivateNewEvent(T0 + 5 * day + 1, *player).left, "already passed");
    EXPECT_FALSE(open.CanActivateNewEvent(T0 + 10 * day, *player).IsLeft());
    EXPECT_FALSE(open.CanActivateNewEvent(T0, *player).IsLeft());
    EXPECT_EQ(open.CanActivateNewEvent(T0 - 1, *player).left, "not started yet");

    // A day-long event activated an hour before the end runs on past it; till-end ends there.
    HappeningMeta dayLong = Build(Event(3, "goldKitty", 0, 10));
    // Event() writes a duration until the end, so the fixed duration is set on the built object
    // instead.
    dayLong.durationTillEnd = false;
    dayLong.durationMinutes = 1440;
    const Core::Utils::DateTimeOffset lateActivation{(T0 + 10 * day - 3600) * 1000, 0};
    // 1440 minutes are one day. Activated one hour before day 10, the event ends one hour before
    // day 11, 23 hours past its own end date.
    EXPECT_EQ(dayLong.GetFinishTime(lateActivation).unixMillis, (T0 + 11 * day - 3600) * 1000);
    EXPECT_EQ(open.GetFinishTime(lateActivation), open.end);
    Model::Players::SubStates::PlayerHappening record(3, lateActivation);
    EXPECT_FALSE(open.IsFinished(record, T0 + 10 * day));
    EXPECT_TRUE(open.IsFinished(record, T0 + 10 * day + 1));
}

TEST_F(HappeningMetaTest, OffsetsAreInstants) {
    const auto zulu = Model::Happenings::ParseDateTimeOffset("2027-01-01T00:00:00Z");
    // 02:00 at +02:00 is midnight UTC, and 19:00:00.250 at -05:00 is a quarter second past the
    // next midnight UTC. The offset is kept beside the instant, so formatting gives back the
    // original text.
    const auto east = Model::Happenings::ParseDateTimeOffset("2027-01-01T02:00:00+02:00");
    const auto fraction = Model::Happenings::ParseDateTimeOffset("2026-12-31T19:00:00.250-05:00");
    EXPECT_EQ(zulu.unixMillis, T0 * 1000);
    EXPECT_EQ(east.unixMillis, T0 * 1000);
    EXPECT_EQ(east.offsetMinutes, 120);
    EXPECT_EQ(fraction.unixMillis, T0 * 1000 + 250);
    EXPECT_EQ(Model::Happenings::FormatDateTimeOffset(east), "2027-01-01T02:00:00+02:00");
    // Refused here are a date without a time, a day that February does not have, a time without an
    // offset and an hour of 25.
    for (const char* bad : {"2027-01-01", "2027-02-30T00:00:00Z", "2027-01-01T00:00:00", "2027-01-01T25:00:00Z"})
        EXPECT_THROW(Model::Happenings::ParseDateTimeOffset(bad), Core::Utils::ArgumentError) << bad;
}

TEST_F(HappeningMetaTest, AnObjectThatCannotBeADefinitionFails) {
    const std::string leagues = R"(,"marathon":{"target":"likes","leagues":[{"num":1,"rewards":[{"placeMin":3,"placeMax":2}]}]})";
    // Among the cases are a missing start, a missing duration, a season pass without its section
    // or without its goldenSafe, a marathon without leagues, and a reward range that runs from 3
    // down to 2.
    for (const std::string& bad :
         {std::string(R"({"id":1,"tpe":"goldKitty","end":"2027-01-02T00:00:00Z","duration":{"minutes":5}})"),
          std::string(R"({"id":1,"tpe":"goldKitty","start":"2027-01-01T00:00:00Z","end":"2027-01-02T00:00:00Z"})"),
          Event(1, "seasonPass", 0, 10), Event(1, "marathon", 0, 10, leagues),
          Event(1, "marathon", 0, 10, R"(,"marathon":{"target":"likes"})"),
          Event(1, "goldKitty", 0, 10, R"(,"minClientVersion":"1.x"})"),
          Event(1, "seasonPass", 0, 10, R"(,"seasonPass":{"skin":"cabaret","levels":[]})")}) {
        EXPECT_ANY_THROW(Build(bad)) << bad;
    }
}

TEST_F(HappeningMetaTest, UsabilityRefusalsAreLogged) {
    const Core::Utils::Log logger("Test");
    std::string unknownSkin = seasonPass;
    unknownSkin.replace(unknownSkin.find("cabaret"), 7, "winter");
    struct Case {
        std::string json;
        bool usable;
        std::string logged;
    };
    // An unknown type, a too high client version and an unknown skin all build without throwing;
    // it is CanBeUsed that turns them down, through the logger it is given, hence the "Test:"
    // prefix.
    for (const Case& c : std::vector<Case>{
             {Event(1, "seasonPass", 0, 10, seasonPass), true, ""},
             {Event(2, "other", 0, 10), false, "Test: Unknown event type for 2:e2"},
             {Event(3, "goldKitty", 0, 10, R"(,"minClientVersion":"99.0")"), false, "Test: App version too low for 3:e3"},
             {Event(4, "seasonPass", 0, 10, unknownSkin), false,
              "Test: Invalid season pass skin name. Names for use cabaret, halloween"}}) {
        // Cleared before building, so a line left by the case before cannot pass for this one's.
        log.Clear();
        const HappeningMeta meta = Build(c.json);
        EXPECT_EQ(meta.CanBeUsed(logger), c.usable) << c.json;
        const auto lines = log.Lines(Platform::LogLevel::info);
        EXPECT_EQ(lines.empty() ? "" : lines.back(), c.logged);
    }
    log.Clear();
    // Building alone already warns about the skin, under the tag HappeningMeta. This is apart from
    // the refusal above, and exactly one warning is expected.
    Build(Event(4, "seasonPass", 0, 10, unknownSkin));
    EXPECT_EQ(log.Lines(Platform::LogLevel::warning), std::vector<std::string>{"HappeningMeta: Unknown season pass skin: winter"});
}

TEST_F(HappeningMetaTest, LevelConditions) {
    struct Case {
        std::string json;
        int32_t hotel, level;
        bool allowed;
    };
    const std::string kitty = Event(1, "goldKitty", 0, 10);
    const std::string pass = Event(2, "seasonPass", 0, 10, seasonPass);
    std::string pass53 = seasonPass;
    // The inserted text ends with a comma because it goes in front of an existing key.
    pass53.insert(pass53.find("\"tokensPerLevelWin\""), R"("levelCond":{"hotel":5,"level":3},)");
    // The hotel is compared before the level: with a minimum of hotel 2, level 35, hotel 3 at
    // level 1 passes although 1 is below 35. Without a levelCond of its own, a season pass needs
    // 2/35 and a gold kitty 2/2; the third event brings its own 5/3.
    for (const Case& c : std::vector<Case>{{pass, 2, 34, false},
                                           {pass, 2, 35, true},
                                           {pass, 3, 1, true},
                                           {kitty, 2, 1, false},
                                           {kitty, 2, 2, true},
                                           {Event(3, "seasonPass", 0, 10, pass53), 5, 2, false},
                                           {Event(3, "seasonPass", 0, 10, pass53), 5, 3, true}}) {
        SetPosition(c.hotel, c.level);
        const auto decision = Build(c.json).CanActivateForPlayer(*player);
        EXPECT_EQ(!decision.IsLeft(), c.allowed) << c.json << " at " << c.hotel << "/" << c.level;
    }
    SetPosition(2, 34);
    EXPECT_EQ(Build(pass).CanActivateForPlayer(*player).left, "player level {2, 34} not reached minimal {2, 35}");
}

TEST_F(HappeningMetaTest, SectionsOfTheKinds) {
    const HappeningMeta marathon = Build(Event(
        1, "marathon", 0, 10,
        R"(,"marathon":{"kind":2,"target":"score","leagues":[{"num":3,"placeUp":null,"placeDown":8,"rewards":[)"
        R"({"placeMin":1,"placeMax":1,"rewards":[{"itemId":"gem","count":5}]},)"
        R"({"placeMin":2,"placeMax":3,"hideReward":true,"rewards":[{"itemId":"gem","count":2},{"itemId":"nothing","count":1}]}]}]})"));
    // An unknown target does not fail the build; it falls back to likes and is logged.
    EXPECT_EQ(marathon.marathon->target, Model::Happenings::MarathonTarget::likes);
    EXPECT_TRUE(log.Contains("Unknown competition target: score"));
    const auto& league = marathon.marathon->leagues.at(0);
    EXPECT_FALSE(league.placeUp.has_value());
    // The ranges cover places 1 and 2 to 3, so place 4 has no reward and the lookup gives null
    // instead of throwing.
    EXPECT_EQ(league.GetReward(4), nullptr);
    EXPECT_FALSE(league.HasVisibleReward(4));
    ASSERT_NE(league.GetReward(2), nullptr);
    EXPECT_EQ(league.GetReward(2)->rewards.size(), 1u);  // the unknown item is skipped
    // The reward for place 2 exists but carries hideReward, so it can be fetched and yet does not
    // count as visible.
    EXPECT_FALSE(league.HasVisibleReward(2));
    EXPECT_TRUE(league.HasVisibleReward(1));
    // The first argument is the league's num, not its index: 3 finds the single league, and 4
    // matches none and throws.
    EXPECT_EQ(marathon.marathon->GetFinalReward(3, 1), league.GetReward(1));
    EXPECT_THROW(marathon.marathon->GetFinalReward(4, 1), Core::Utils::ArgumentError);
    // The JSON gives no condition, so this is the marathon's default.
    EXPECT_EQ(marathon.levelCond, (Model::GameData::LevelCond{1, 22}));

    struct Kitty {
        const char* product;
        Model::Players::PlayerItemId item;
    };
    // The score item follows from the product id, and an id that is not recognised gives
    // piggyScore3.
    for (const Kitty& k : {Kitty{"qv.piggy_for_10", Model::Players::PlayerItemId::piggyScore10},
                           Kitty{"qv.piggy_for_5", Model::Players::PlayerItemId::piggyScore5},
                           Kitty{"qv.other", Model::Players::PlayerItemId::piggyScore3}}) {
        const HappeningMeta kitty =
            Build(Event(2, "goldKitty", 0, 10, std::string(R"(,"goldKitty":{"maxValue":9,"productId":")") + k.product + "\"}"));
        EXPECT_EQ(kitty.goldKitty->scoreItem, k.item) << k.product;
    }

    const HappeningMeta pass = Build(Event(
        3, "seasonPass", 0, 10,
        R"(,"seasonPass":{"skin":"cabaret","tokensPerLevelWin":[10,6,3],"levels":[{"goal":50},{"goal":60}],"goldenSafe":{"goal":100},)"
        R"("promo":{"delayMinutes":1440,"durationMinutes":4320,"offers":[{"productId":"a"},{"productId":"b","items":[{"itemId":"gem","count":9}]}]}})"));
    EXPECT_EQ(pass.seasonPass->MaxLevel(), 2);
    // Of the two offers, "b" has items, and it becomes the offer with the player's choice.
    EXPECT_EQ(pass.seasonPass->promo->offerPlayersProductId, "b");
    EXPECT_EQ(pass.seasonPass->promo->offerPlayersChoiceReward.size(), 1u);
    // The JSON names no such reward, yet three entries are expected.
    EXPECT_EQ(pass.seasonPass->zeroLevelGoldReward.size(), 3u);
    EXPECT_EQ(pass.ToString(), "3:e3");
    // Skin, levels and goldenSafe are all present here, so it is the offer without product or
    // items that fails.
    EXPECT_THROW(Build(Event(3, "seasonPass", 0, 10,
                             R"(,"seasonPass":{"skin":"cabaret","levels":[],"goldenSafe":{"goal":1},"promo":{"offers":[{}]}})")),
                 Core::Utils::ArgumentError);
}

}  // namespace
}  // namespace EventsTest
