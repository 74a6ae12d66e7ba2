/*
 * Answers time queries through two replaceable functions, one for the UTC time and one for the
 * zone offset, which start out as the system's and return to it on Reset.
 */
#include "platform/time/Clock.h"

#include <chrono>
#include <ctime>
#include <utility>

namespace Platform {
namespace {

int64_t SystemUtcNowMillis() {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

int32_t SystemLocalOffsetMinutes(int64_t utcMillis) {
    std::time_t seconds = static_cast<std::time_t>(utcMillis / 1000);
    // The offset is looked up for the given instant, so daylight saving is respected. tm_gmtoff is
    // in seconds: 19800 gives 330 minutes.
    std::tm local{};
    localtime_r(&seconds, &local);
    return static_cast<int32_t>(local.tm_gmtoff / 60);
}

Clock::UtcNowSource& UtcNow() {
    static Clock::UtcNowSource source = SystemUtcNowMillis;
    return source;
}

Clock::LocalOffsetSource& LocalOffset() {
    static Clock::LocalOffsetSource source = SystemLocalOffsetMinutes;
    return source;
}

}  // namespace

int64_t Clock::UtcNowMillis() { return UtcNow()(); }

int32_t Clock::LocalUtcOffsetMinutes(int64_t utcMillis) { return LocalOffset()(utcMillis); }

void Clock::SetUtcNow(UtcNowSource source) {
    // An empty function would throw when called, so it selects the system source instead.
    UtcNow() = source ? std::move(source) : UtcNowSource(SystemUtcNowMillis);
}

void Clock::SetLocalOffset(LocalOffsetSource source) {
    LocalOffset() = source ? std::move(source) : LocalOffsetSource(SystemLocalOffsetMinutes);
}

void Clock::Reset() {
    UtcNow() = SystemUtcNowMillis;
    LocalOffset() = SystemLocalOffsetMinutes;
}

}  // namespace Platform
