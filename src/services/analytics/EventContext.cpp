/*
 * Creates the ids and times that events are stamped with; the constructor seeds the generator
 * before it draws the launch id from it.
 */
#include "services/analytics/EventContext.h"

#include "foundation/core/ServerTime.h"
#include "platform/time/Clock.h"

namespace Core::Managers::Analytics {

EventContext::EventContext() : random(std::random_device{}()) {
    launchId = NewUuid();
    start = NowMillis();
}

int64_t EventContext::NowMillis() { return ::Platform::Clock::UtcNowMillis(); }

void EventContext::StartLevel(int32_t levelVersion) {
    isInGame = true;
    levelVer = levelVersion;
    const auto salt = static_cast<int64_t>(std::uniform_int_distribution<int32_t>(0, 32767)(random));
    // The salt fills bits 47 to 61, so the id stays positive and the seconds below remain
    // readable: salt 1 adds 140737488355328.
    lvlSessionId = Core::Utils::ServerTime::GetTimeUnixSeconds() ^ (salt << 47);
}

std::string EventContext::NewUuid() {
    static constexpr char digits[] = "0123456789abcdef";
    const uint64_t high = random();
    const uint64_t low = random();
    std::string text;
    text.reserve(36);
    for (int i = 0; i < 32; ++i) {
        if (i == 8 || i == 12 || i == 16 || i == 20) text += '-';
        const uint64_t word = i < 16 ? high : low;
        text += digits[(word >> ((15 - i % 16) * 4)) & 0xf];
    }
    text[14] = '4';                            // version: random
    // The top two bits of low give 0 to 3, so this digit is 8, 9, a or b.
    text[19] = digits[8 | (low >> 62)];        // variant: RFC 4122
    return text;
}

}  // namespace Core::Managers::Analytics
