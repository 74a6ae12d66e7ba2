#pragma once
// The game's clock: the device's UTC clock corrected by the offset to the game
// server's clock, learnt from the server's answers. Every time rule reads it.

#include <cstdint>

namespace Core::Utils {

// An instant with the UTC offset it is shown in.
struct DateTimeOffset {
    int64_t unixMillis = 0;     // the instant, Unix milliseconds (UTC)
    int32_t offsetMinutes = 0;  // offset of the shown wall-clock time from UTC

    // The wall-clock time this value shows, in milliseconds since 1970-01-01 00:00
    // of that wall clock.
    int64_t WallClockMillis() const { return unixMillis + int64_t{offsetMinutes} * 60'000; }

    bool operator==(const DateTimeOffset&) const = default;
};

class ServerTime {
public:
    // Run once when the application starts: no offset until the server answers.
    static void RunOnStart();
    // The server's clock (Unix milliseconds) from one of its answers.
    static void SetTime(int64_t timeMillis);
    static int64_t GetOffset();

    static int64_t GetTimeUnixMillis();
    // The three values at one instant: server time, device UTC time and the offset.
    static void GetTimeUnixMillis(int64_t& serverTime, int64_t& localTime, int64_t& offset);
    static int64_t GetTimeUnixSeconds();
    // The server-clock time, with offset zero from UTC.
    static DateTimeOffset GetUtcNow();
    // A server-clock time as the device's local date-time.
    static DateTimeOffset GetLocaltime(DateTimeOffset serverTime);

private:
    static int64_t offset;
};

}  // namespace Core::Utils
