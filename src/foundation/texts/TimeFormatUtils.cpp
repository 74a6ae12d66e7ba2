/*
 * Splits a span of milliseconds into units and writes them as a clock or through the translated
 * unit texts. The timers with a fallback text show whole days or the clock, while the one taking
 * only a span shows up to two neighbouring units. The clock and the two-unit form drop the part
 * below a second.
 */
#include "foundation/texts/TimeFormatUtils.h"

#include <fmt/format.h>

#include "foundation/texts/TextId.h"

namespace Core::Utils {
namespace {

using Core::Nls::TextId;

constexpr int64_t msPerSecond = 1000;
constexpr int64_t msPerMinute = 60 * msPerSecond;
constexpr int64_t msPerHour = 60 * msPerMinute;
constexpr int64_t msPerDay = 24 * msPerHour;

struct Components {
    int64_t days, hours, minutes, seconds;
};

// Days are the full total, the other units what is left below the next larger one: 93784000 ms
// gives 1 day, 2 hours, 3 minutes and 4 seconds.
Components ComponentsOf(TimeFormatUtils::Span span) {
    const int64_t ms = span.count();
    return {ms / msPerDay, ms / msPerHour % 24, ms / msPerMinute % 60, ms / msPerSecond % 60};
}

}  // namespace

std::string TimeFormatUtils::FormatMinSec(Span span) {
    const Components c = ComponentsOf(span);
    return fmt::format("{:02}:{:02}", c.minutes, c.seconds);
}

std::string TimeFormatUtils::FormatTotalHourMinSec(Span span) {
    const Components c = ComponentsOf(span);
    return fmt::format("{:02}:{:02}:{:02}", span.count() / msPerHour, c.minutes, c.seconds);
}

std::string TimeFormatUtils::FormatMaybeHourMinSec(Span span) {
    // Exactly one hour already takes the long form, as FormatMinSec would show it as "00:00".
    return span.count() >= msPerHour ? FormatTotalHourMinSec(span) : FormatMinSec(span);
}

std::string TimeFormatUtils::GetTimerDaysOrHourMinSec(Span timeLeft) {
    const int64_t ms = timeLeft.count();
    if (ms >= msPerDay) {
        // Adding one millisecond less than a day before dividing rounds up: exactly 24 hours gives
        // 1, a single millisecond more gives 2.
        const int64_t days = (ms + msPerDay - 1) / msPerDay;
        return TextId::Universal_daysPlural.GetText(days);
    }
    return FormatMaybeHourMinSec(timeLeft);
}

std::string TimeFormatUtils::GetTimerTextShort(Span timeLeft, const std::function<std::string()>& textForPastTime) {
    // A span of zero already counts as past, and the fallback is called only then.
    if (timeLeft.count() <= 0) return textForPastTime();
    return GetTimerDaysOrHourMinSec(timeLeft);
}

std::string TimeFormatUtils::GetTimerTextShort(DateTimeOffset now, DateTimeOffset end,
                                               const std::function<std::string()>& textDataForPastTime) {
    return GetTimerTextShort(Span(end.unixMillis - now.unixMillis), textDataForPastTime);
}

std::string TimeFormatUtils::GetTimerTextShort(Span timeLeft) {
    const Components c = ComponentsOf(timeLeft);
    const auto days = [&] { return TextId::Universal_daysShort.GetText(c.days); };
    const auto hours = [&] { return TextId::Universal_hoursShort.GetText(c.hours); };
    const auto minutes = [&] { return TextId::Universal_minutesShort.GetText(c.minutes); };
    const auto seconds = [&] { return TextId::Universal_secondsShort.GetText(c.seconds); };
    // Only the unit directly below is added: 2 days, 0 hours and 30 minutes shows the days alone.
    if (c.days >= 1) return c.hours >= 1 ? days() + " " + hours() : days();
    if (c.hours >= 1) return c.minutes >= 1 ? hours() + " " + minutes() : hours();
    if (c.minutes >= 1) return c.seconds >= 1 ? minutes() + " " + seconds() : minutes();
    return seconds();
}

}  // namespace Core::Utils
