#pragma once
// A guest's patience while it waits: green, then yellow, then red, then failed.

#include <array>
#include <cstdint>
#include <optional>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Model::Director {

class Timings;

enum class GuestTimerState : int32_t { green = 0, yellow = 1, red = 2 };

inline constexpr auto guestTimerStateNames = Core::Utils::MakeEnumNames<GuestTimerState>({
    {GuestTimerState::green, "green"},
    {GuestTimerState::yellow, "yellow"},
    {GuestTimerState::red, "red"}
});

constexpr const auto& EnumNamesOf(GuestTimerState) { return guestTimerStateNames; }
inline std::string ToString(GuestTimerState value) { return Core::Utils::EnumToString(value); }

// Ticks of each phase, one after the other.
struct GuestTimerDurations {
    int32_t green = 0;
    int32_t yellow = 0;
    int32_t red = 0;

    constexpr GuestTimerDurations() = default;
    constexpr GuestTimerDurations(int32_t green, int32_t yellow, int32_t red) : green(green), yellow(yellow), red(red) {}

    constexpr bool operator==(const GuestTimerDurations&) const = default;
};

struct GuestTimer {
    int32_t startTime = 0;
    GuestTimerDurations durations;
    // The last tick of green, of yellow and of red.
    int32_t yellowTime = 0;
    int32_t redTime = 0;
    int32_t failTime = 0;

    constexpr GuestTimer() = default;
    constexpr GuestTimer(int32_t startTime, GuestTimerDurations durations)
        : startTime(startTime),
          durations(durations),
          yellowTime(startTime + durations.green),
          redTime(yellowTime + durations.yellow),
          failTime(redTime + durations.red) {}

    // No state once the timer has run out.
    constexpr std::optional<GuestTimerState> GetState(int32_t ticks) const {
        if (ticks <= yellowTime) return GuestTimerState::green;
        if (ticks <= redTime) return GuestTimerState::yellow;
        if (ticks <= failTime) return GuestTimerState::red;
        return std::nullopt;
    }

    // The same phases, started again at the tick.
    constexpr GuestTimer GetResetTimer(int32_t ticks) const { return GuestTimer(ticks, durations); }

    // Seconds from tick t to the start and to the end of each phase, for the
    // scene's timer display.
    std::array<float, 4> GetDisplayTimes(const Timings& timings, int32_t t) const;

    constexpr bool operator==(const GuestTimer&) const = default;
};

}  // namespace Model::Director
