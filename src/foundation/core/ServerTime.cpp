/*
 * Keeps a single static difference between the server's clock and the device's UTC clock. SetTime
 * measures it and the getters add it to a fresh device reading, so time advances between server
 * answers.
 */
#include "foundation/core/ServerTime.h"

#include "platform/time/Clock.h"

namespace Core::Utils {

int64_t ServerTime::offset = 0;

void ServerTime::RunOnStart() { offset = 0; }

void ServerTime::SetTime(int64_t timeMillis) { offset = timeMillis - Platform::Clock::UtcNowMillis(); }

int64_t ServerTime::GetOffset() { return offset; }

int64_t ServerTime::GetTimeUnixMillis() { return Platform::Clock::UtcNowMillis() + offset; }

void ServerTime::GetTimeUnixMillis(int64_t& serverTime, int64_t& localTime, int64_t& offsetOut) {
    localTime = Platform::Clock::UtcNowMillis();
    serverTime = localTime + offset;
    offsetOut = offset;
}

int64_t ServerTime::GetTimeUnixSeconds() { return GetTimeUnixMillis() / 1000; }

DateTimeOffset ServerTime::GetUtcNow() { return DateTimeOffset{GetTimeUnixMillis(), 0}; }

DateTimeOffset ServerTime::GetLocaltime(DateTimeOffset serverTime) {
    // Taking the offset away returns to the device's own clock: with offset 5000, server time
    // 105000 becomes 100000, and the zone offset is looked up for that instant.
    const int64_t deviceMillis = serverTime.unixMillis - offset;
    return DateTimeOffset{deviceMillis, Platform::Clock::LocalUtcOffsetMinutes(deviceMillis)};
}

}  // namespace Core::Utils
