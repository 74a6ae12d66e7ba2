/*
 * Pins down the strings that TimeFormatUtils makes from time spans: clock forms, countdowns and
 * short unit texts. The fixture feeds NLS a small in-memory table with English and Russian texts,
 * so the expected words do not depend on the shipped content. Each test walks a table of cases,
 * and two of them then switch the language to Russian to check its forms.
 */
#include <gtest/gtest.h>

#include "TextsTable.h"
#include "foundation/texts/TimeFormatUtils.h"

using Core::Nls::Lang;
using Core::Nls::NLS;
using Core::Utils::TimeFormatUtils;
using namespace std::chrono;

namespace {

// The parameters hide the chrono types of the same names, hence the leading `::`. The units are
// simply added up: span(1, 2, 3, 4) is 93,784,000 ms.
constexpr auto span(int64_t days, int64_t hours, int64_t minutes, int64_t seconds, int64_t ms = 0) {
    return duration_cast<milliseconds>(::days(days) + ::hours(hours) + ::minutes(minutes) + ::seconds(seconds)) +
           milliseconds(ms);
}

}  // namespace

class TimeTextsTest : public TextsTableTest {
protected:
    void SetUp() override {
        TextsTableTest::SetUp();
        UseTable(
            "key,en,ru,de,fr,es,pt,it,pl\n"
            "Universal.daysPlural$1,{1} day|{1} days,{1} день|{1} дня|{1} дней,,,,,,\n"
            "Universal.daysShort$1,{1}d,{1} д,,,,,,\n"
            "Universal.hoursShort$1,{1}h,{1} ч,,,,,,\n"
            "Universal.minutesShort$1,{1}m,{1} м,,,,,,\n"
            "Universal.secondsShort$1,{1}s,{1} с,,,,,,\n");
        // Comes after UseTable, since the base fixture's reader throws for an entry that has not
        // been added.
        NLS::SetLang(Lang::en);
    }
};

TEST_F(TimeTextsTest, ClockForms) {
    struct Case {
        milliseconds span;
        const char* minSec;
        const char* totalHourMinSec;
        const char* maybeHourMinSec;
    };
    // For 1 day 2:03:04 the minute form drops the hours, while the total form folds the day into
    // them: 24 + 2 = 26. Milliseconds are cut off, not rounded, so 59:59.999 stays 59:59.
    const Case cases[] = {
        {span(0, 0, 4, 7), "04:07", "00:04:07", "04:07"},
        {span(1, 2, 3, 4), "03:04", "26:03:04", "26:03:04"},
        {span(0, 0, 59, 59, 999), "59:59", "00:59:59", "59:59"},
        {span(0, 1, 0, 0), "00:00", "01:00:00", "01:00:00"},
        {span(0, 0, 0, 0), "00:00", "00:00:00", "00:00"},
        {span(4, 3, 0, 0), "00:00", "99:00:00", "99:00:00"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TimeFormatUtils::FormatMinSec(c.span), c.minSec) << c.span.count();
        EXPECT_EQ(TimeFormatUtils::FormatTotalHourMinSec(c.span), c.totalHourMinSec) << c.span.count();
        EXPECT_EQ(TimeFormatUtils::FormatMaybeHourMinSec(c.span), c.maybeHourMinSec) << c.span.count();
    }
}

TEST_F(TimeTextsTest, CountdownShowsDaysOrTheClock) {
    const auto past = [] { return std::string("Done"); };
    struct Case {
        milliseconds timeLeft;
        const char* text;
    };
    // Zero and negative spans give the callback's text. From one full day on, started days count
    // as whole ones: one day and one second is already "2 days".
    const Case cases[] = {
        {span(0, 0, 0, 0), "Done"},
        {milliseconds(-5000), "Done"},
        {span(0, 0, 0, 1), "00:01"},
        {span(0, 23, 59, 59), "23:59:59"},
        {span(1, 0, 0, 0), "1 day"},
        {span(1, 0, 0, 1), "2 days"},
        {span(6, 12, 0, 0), "7 days"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeFormatUtils::GetTimerTextShort(c.timeLeft, past), c.text);

    const Core::Utils::DateTimeOffset now{1'000'000, 0};
    // The moments lie 65,000 ms apart, giving 01:05; the differing second member, 180 against 0,
    // does not shift the result.
    EXPECT_EQ(TimeFormatUtils::GetTimerTextShort(now, {1'000'000 + 65'000, 180}, past), "01:05");
    EXPECT_EQ(TimeFormatUtils::GetTimerTextShort(now, now, past), "Done");

    NLS::SetLang(Lang::ru);
    // Russian picks its form by more than one-or-many: 21 takes the first form and 4 the second.
    EXPECT_EQ(TimeFormatUtils::GetTimerDaysOrHourMinSec(span(21, 0, 0, 0)), "21 день");
    EXPECT_EQ(TimeFormatUtils::GetTimerDaysOrHourMinSec(span(4, 0, 0, 0)), "4 дня");
}

TEST_F(TimeTextsTest, ShortTextShowsTheTwoLargestUnits) {
    struct Case {
        milliseconds timeLeft;
        const char* text;
    };
    // The second unit is the one directly below the first and is left out when zero: 2 days and 5
    // minutes gives "2d", not "2d 5m". A zero span still shows "0s".
    const Case cases[] = {
        {span(2, 5, 30, 0), "2d 5h"},
        {span(2, 0, 5, 0), "2d"},
        {span(0, 1, 0, 0), "1h"},
        {span(0, 1, 15, 40), "1h 15m"},
        {span(0, 0, 3, 0), "3m"},
        {span(0, 0, 3, 9), "3m 9s"},
        {span(0, 0, 0, 42), "42s"},
        {span(0, 0, 0, 0), "0s"},
    };
    for (const Case& c : cases) EXPECT_EQ(TimeFormatUtils::GetTimerTextShort(c.timeLeft), c.text);
    NLS::SetLang(Lang::ru);
    EXPECT_EQ(TimeFormatUtils::GetTimerTextShort(span(1, 2, 0, 0)), "1 д 2 ч");
}
