#pragma once
// Countdown texts of the screens, from time spans.

#include <chrono>
#include <functional>
#include <string>

#include "foundation/core/ServerTime.h"

namespace Core::Utils {

class TimeFormatUtils {
public:
    using Span = std::chrono::milliseconds;

    // "04:07": the minutes and seconds components.
    static std::string FormatMinSec(Span span);
    // "26:03:04": the whole total hours, then the minutes and seconds components.
    static std::string FormatTotalHourMinSec(Span span);
    static std::string FormatMaybeHourMinSec(Span span);
    // The days text for the total days rounded up when at least a day is left,
    // otherwise the clock form.
    static std::string GetTimerDaysOrHourMinSec(Span timeLeft);
    static std::string GetTimerTextShort(Span timeLeft, const std::function<std::string()>& textForPastTime);
    static std::string GetTimerTextShort(DateTimeOffset now, DateTimeOffset end,
                                         const std::function<std::string()>& textDataForPastTime);
    // The two largest units present, in the short unit texts ("2d 5h").
    static std::string GetTimerTextShort(Span timeLeft);
};

}  // namespace Core::Utils
