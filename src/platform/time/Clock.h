#pragma once
// The device's clock: UTC time and the device's time zone. Nothing else in the
// game reads the system clock; tests replace the sources with fixed ones.

#include <cstdint>
#include <functional>

namespace Platform {

class Clock {
public:
    using UtcNowSource = std::function<int64_t()>;
    // The device's offset from UTC in minutes at a UTC instant (Unix milliseconds).
    using LocalOffsetSource = std::function<int32_t(int64_t utcMillis)>;

    // The device's current UTC time in Unix milliseconds.
    static int64_t UtcNowMillis();
    // The device time zone's offset from UTC, in minutes, at that instant.
    static int32_t LocalUtcOffsetMinutes(int64_t utcMillis);

    static void SetUtcNow(UtcNowSource source);
    static void SetLocalOffset(LocalOffsetSource source);
    // Back to the system clock and the system time zone.
    static void Reset();
};

}  // namespace Platform
