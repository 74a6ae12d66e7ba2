/*
 * Checks how the records of live events a player has joined are loaded, queried and stored again.
 * Text goes through JsonHelper into a HappeningsDto, from there into PlayerHappenings, and back
 * through ToDto, so the tests can compare whole JSON strings. The rules about popups and finishing
 * take the current time as an argument in Unix seconds, while activation times are held in
 * milliseconds. That is why many tests multiply by 1000 when they build a record but not when they
 * ask a question.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "data/player/happenings/HappeningMeta.h"
#include "data/player/happenings/PlayerHappenings.h"
#include "foundation/core/json/JsonHelper.h"
#include "foundation/core/log/Errors.h"
#include "platform/Log.h"

using Core::Utils::DateTimeOffset;
using Core::Utils::JsonHelper;
using Model::Happenings::HappeningMeta;
using Model::Players::HappeningsDto;
using Model::Players::SubStates::PlayerHappening;
using Model::Players::SubStates::PlayerHappenings;

namespace {

// Seconds, like the now arguments below; values for DateTimeOffset need a further factor of 1000.
constexpr int64_t day = 86400;
constexpr int64_t midnight = 1'798'761'600;  // 2027-01-01 00:00 UTC

PlayerHappenings Read(const std::string& text) { return PlayerHappenings(JsonHelper::FromJson<HappeningsDto>(text)); }

// Sets the duration alone, so durationTillEnd and end keep their defaults and the running time
// decides when the event is over.
HappeningMeta EndingAfterMinutes(int32_t minutes) {
    HappeningMeta meta;
    meta.durationMinutes = minutes;
    return meta;
}

}  // namespace

// The later record replaces the earlier one whole and is not merged with it: the first record with
// id 7 has slot 1, the second names no cascade, and the slot reads 0 afterwards. Id 9 is
// untouched, which leaves two records out of three.
TEST(PlayerHappenings, TwoStoredRecordsWithOneIdKeepTheLaterWithAWarning) {
    Platform::LogCapture log;
    PlayerHappenings happenings = Read(
        R"({"happenings":[{"id":7,"activated":1000,"cascade":{"currentSlotId":1}},{"id":9,"activated":5},)"
        R"({"id":7,"activated":2000,"finished":true}]})");

    ASSERT_EQ(happenings.allHappenings().size(), 2u);
    EXPECT_EQ(happenings.Get(7).activated.unixMillis, 2000);
    EXPECT_TRUE(happenings.Get(7).finished);
    EXPECT_EQ(happenings.Get(7).cascade.currentSlotId, 0);
    // Comparing the whole list also proves that the duplicate is reported once and that nothing
    // else is warned about.
    EXPECT_EQ(log.Lines(Platform::LogLevel::warning), std::vector<std::string>{"PlayerHappenings: Duplicate happening id: 7"});
}

TEST(PlayerHappenings, AddingARecordTwiceFailsAndChangesNothing) {
    PlayerHappenings happenings;
    auto first = std::make_shared<PlayerHappening>(3, DateTimeOffset{1000, 0});
    happenings.Add(first);
    // The error is caught by hand because its text is checked too, which EXPECT_THROW alone would
    // not do.
    try {
        happenings.Add(std::make_shared<PlayerHappening>(3, DateTimeOffset{2000, 0}));
        ADD_FAILURE() << "no error";
    } catch (const Core::Utils::InvalidOperationError& e) {
        EXPECT_STREQ(e.what(), "Already has such event");
    }
    // Compares pointers, so the very object added first must still be held, not merely one with
    // the same id.
    EXPECT_EQ(happenings.GetOrNull(3), first);

    EXPECT_THROW(happenings.Get(4), Core::Utils::KeyNotFoundError);
    EXPECT_EQ(happenings.GetOrNull(4), nullptr);
    // Removing an id that is not there must pass without an error, unlike Get, which throws for
    // it.
    happenings.Remove(4);
    happenings.Remove(3);
    EXPECT_FALSE(happenings.Contains(3));
}

// The limit is strict: 31 days is old, 29 days and exactly 30 days are not.
TEST(PlayerHappenings, OldEventsAreThoseActivatedMoreThanTheDaysAgo) {
    const int64_t now = midnight + 12 * 3600;
    PlayerHappenings happenings;
    for (auto [id, daysAgo] : {std::pair{1, 31}, std::pair{2, 29}, std::pair{3, 30}}) {
        happenings.Add(std::make_shared<PlayerHappening>(id, DateTimeOffset{(now - daysAgo * day) * 1000, 0}));
    }
    // One millisecond beyond 30 days already counts as old, so the comparison must not round the
    // activation time to seconds or days.
    happenings.Add(std::make_shared<PlayerHappening>(4, DateTimeOffset{(now - 30 * day) * 1000 - 1, 0}));
    EXPECT_EQ(happenings.GetOldHappeningIds(30, now), (std::vector<int32_t>{1, 4}));
}

TEST(PlayerHappening, PopupRulesByCalendarDayAndByFinish) {
    struct Case {
        const char* name;
        // Unix seconds of the last showing; empty when the popup has not been shown yet.
        std::optional<int64_t> shownAt;
        int64_t now;
        bool finished;
        bool daily;
        bool once;
    };
    // The daily rule looks at the UTC date and not at elapsed time. Two minutes across midnight
    // allow a new popup, while almost 24 hours within one date do not. The once rule turns false
    // after any showing, and a finished event refuses both.
    const Case cases[] = {
        {"neverShown", std::nullopt, midnight, false, true, true},
        {"shownBeforeMidnight", midnight - 60, midnight + 60, false, true, false},
        {"shownEarlierThatDay", midnight + 60, midnight + day - 1, false, false, false},
        {"eventFinished", std::nullopt, midnight, true, false, false},
    };
    // Ten days, with activation one day before midnight, keeps the event running in each case, so
    // only the finished flag can end it.
    const HappeningMeta meta = EndingAfterMinutes(60 * 24 * 10);
    for (const Case& c : cases) {
        PlayerHappening record(1, DateTimeOffset{(midnight - day) * 1000, 0});
        record.finished = c.finished;
        // The extra 999 milliseconds and the non-zero offset must not move the showing to another
        // day.
        if (c.shownAt) record.SetLastPopupShownDate(DateTimeOffset{*c.shownAt * 1000 + 999, 120});
        EXPECT_EQ(record.IsHappeningPopupCanBeShownDailyAndNotFinished(meta, c.now), c.daily) << c.name;
        EXPECT_EQ(record.IsHappeningPopupCanBeShownOnceAndNotFinished(meta, c.now), c.once) << c.name;
    }

    PlayerHappening record(1, DateTimeOffset{0, 0});
    record.SetLastPopupShownDate(DateTimeOffset{(midnight - 60) * 1000, 0});
    // The date is kept as whole Unix seconds; 60 seconds before midnight of 1 January 2027
    // therefore reads back as 31 December 2026.
    EXPECT_EQ(record.lastPopupShownDate, midnight - 60);
    EXPECT_EQ(record.GetLastPopupShownDate(),
              std::chrono::year_month_day(std::chrono::year(2026), std::chrono::month(12), std::chrono::day(31)));
    record.SetLastPopupShownDate(std::nullopt);
    EXPECT_FALSE(record.GetLastPopupShownDate().has_value());
}

// An hour is 3600 seconds, and the event still runs at exactly that age; it is finished from
// second 3601 on.
TEST(HappeningMeta, AnEventFinishesAfterItsDurationOrAtItsEnd) {
    PlayerHappening record(1, DateTimeOffset{midnight * 1000, 0});
    const HappeningMeta hour = EndingAfterMinutes(60);
    EXPECT_FALSE(hour.IsFinished(record, midnight + 3600));
    EXPECT_TRUE(hour.IsFinished(record, midnight + 3601));

    HappeningMeta tillEnd = EndingAfterMinutes(60);
    // With this flag the end date replaces the duration: after 7200 seconds the 60 minutes are
    // long over, yet the event still runs until its end has passed.
    tillEnd.durationTillEnd = true;
    tillEnd.end = DateTimeOffset{(midnight + day) * 1000, 0};
    EXPECT_FALSE(tillEnd.IsFinished(record, midnight + 7200));
    EXPECT_TRUE(tillEnd.IsFinished(record, midnight + day + 1));

    // The flag on the record wins over any time, even at the moment of activation.
    record.finished = true;
    EXPECT_TRUE(tillEnd.IsFinished(record, midnight));
}

TEST(PlayerHappenings, StoredFormAlwaysCarriesTheCascadeAndTheSeasonPassOnlyWhenNotEmpty) {
    EXPECT_EQ(JsonHelper::ToJson(PlayerHappenings().ToDto()), R"({"happenings":[]})");
    EXPECT_EQ(JsonHelper::ToJson(PlayerHappenings(std::nullopt).ToDto()), R"({"happenings":[]})");

    // Written exactly as the serializer writes it, with sorted keys and unset fields left out,
    // because the round trip below compares the text character by character. Record 3 has the
    // least a record stores, record 5 has the optional fields as well.
    const std::string text =
        R"({"happenings":[{"activated":1798761600123,"cascade":{"currentSlotId":0,"lastSavedTargetCount":0,"notAppliedRewards":[]},"id":3},)"
        R"({"activated":1798761600000,"cascade":{"currentSlotId":2,"lastCollectedTargetCount":4,"lastSavedTargetCount":5,"notAppliedRewards":[{"amounts":[2],"cascadeSlotId":1,"playerItemIds":["gem"]}]},)"
        R"("finished":true,"forcePassed":true,"id":5,"lastPopupShownDate":1798761700,"lastPopupState":2,"seasonPass":{"hasGoldenTicket":true,"level":3,"tokens":40}}]})";
    PlayerHappenings happenings = Read(text);
    // The 123 milliseconds must survive loading, since activation is not cut to seconds.
    EXPECT_EQ(happenings.Get(3).activated, (DateTimeOffset{1'798'761'600'123, 0}));
    EXPECT_EQ(happenings.Get(5).seasonPass.values.level, 3);
    EXPECT_EQ(JsonHelper::ToJson(happenings.ToDto()), text);

    // A season pass whose only content is zero tokens counts as empty and disappears, while the
    // cascade is written though it was not in the input.
    PlayerHappenings emptyPass = Read(R"({"happenings":[{"id":1,"activated":0,"seasonPass":{"tokens":0}}]})");
    EXPECT_EQ(JsonHelper::ToJson(emptyPass.ToDto()),
              R"({"happenings":[{"activated":0,"cascade":{"currentSlotId":0,"lastSavedTargetCount":0,"notAppliedRewards":[]},"id":1}]})");

    // A running season pass whose counts went back to 0 or whose flags were
    // cleared writes only what it holds; the paying status is written as held.
    PlayerHappenings zeros = Read(
        R"({"happenings":[{"id":1,"activated":0,"seasonPass":{"tokens":0,"level":2,"collectedLevels":[],)"
        R"("collectedLevels2":[],"hasGoldenTicket":false,"goldenSafeCollected":false,"discountShownCount":0,)"
        R"("savedPlayerPayingStatus":false}}]})");
    const auto pass = zeros.ToDto().happenings.at(0).seasonPass;
    // Stops the test here if there is no pass, as the next line dereferences it.
    ASSERT_TRUE(pass);
    EXPECT_EQ(JsonHelper::ToJson(*pass), R"({"level":2,"savedPlayerPayingStatus":false})");
}
