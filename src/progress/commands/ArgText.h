#pragma once
// Values as the journal writes them: whole numbers in decimal, enumeration values
// by member name, "True" or "False", dates in their default text form, lists
// joined with ",", an absent value as an empty text.

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include <fmt/format.h>

#include "foundation/core/EnumNames.h"
#include "foundation/core/ServerTime.h"

namespace Core::Commands::ArgText {

inline std::string Of(bool value) { return value ? "True" : "False"; }
inline std::string Of(const std::string& value) { return value; }
inline std::string Of(const char* value) { return value; }

template <class T>
    requires std::is_arithmetic_v<T>
std::string Of(T value) {
    return fmt::format("{}", value);
}

template <class T>
    requires std::is_enum_v<T>
std::string Of(T value) {
    return Core::Utils::EnumToString(value);
}

// "12/28/2026 21:39:44", in UTC.
inline std::string Of(std::chrono::sys_time<std::chrono::milliseconds> time) {
    const auto seconds = std::chrono::floor<std::chrono::seconds>(time);
    const auto day = std::chrono::floor<std::chrono::days>(seconds);
    const std::chrono::year_month_day date(day);
    const std::chrono::hh_mm_ss clock(seconds - day);
    return fmt::format("{:02}/{:02}/{:04} {:02}:{:02}:{:02}", static_cast<unsigned>(date.month()),
                       static_cast<unsigned>(date.day()), static_cast<int>(date.year()), clock.hours().count(),
                       clock.minutes().count(), clock.seconds().count());
}
inline std::string Of(std::chrono::sys_seconds time) {
    return Of(std::chrono::time_point_cast<std::chrono::milliseconds>(time));
}
// "12/28/2026 21:39:44 +00:00": the shown wall-clock time and its offset.
inline std::string Of(const Core::Utils::DateTimeOffset& time) {
    const int32_t offset = time.offsetMinutes < 0 ? -time.offsetMinutes : time.offsetMinutes;
    return Of(std::chrono::sys_time<std::chrono::milliseconds>(std::chrono::milliseconds(time.WallClockMillis()))) +
           fmt::format(" {}{:02}:{:02}", time.offsetMinutes < 0 ? '-' : '+', offset / 60, offset % 60);
}

// Records with a text form of their own (rewards, booster infos).
template <class T>
    requires requires(const T& value) { value.ToString(); }
std::string Of(const T& value) {
    return value.ToString();
}

template <class T>
std::string Of(const std::optional<T>& value) {
    return value ? Of(*value) : std::string();
}

template <class T>
std::string Of(const std::vector<T>& list) {
    std::string joined;
    for (size_t i = 0; i < list.size(); ++i) {
        if (i > 0) joined += ",";
        joined += Of(list[i]);
    }
    return joined;
}

}  // namespace Core::Commands::ArgText
