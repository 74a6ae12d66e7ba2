#pragma once
// "notifications.bin": the notifications to schedule again, little-endian: a version
// byte, a 32-bit count, then per notification an id flag and id, title, body,
// subtitle, group and (from version 1) data as length-prefixed UTF-8, a badge flag
// and badge, and the delivery time as 100-ns ticks since 0001-01-01 of local time.
//
// Reading refuses what this game never writes: more than maxCount entries, a text
// longer than maxTextBytes, or a file cut short; the caller deletes such a file.

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "services/notifications/GameNotification.h"

namespace Core::AppModule::Notifications {

struct DamagedNotificationsFile : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class NotificationsFile {
public:
    static constexpr const char* DefaultFilename = "notifications.bin";
    static constexpr uint8_t version = 1;
    static constexpr int32_t maxCount = 256;
    static constexpr size_t maxTextBytes = 4096;

    // The device's offset from UTC in minutes at a UTC instant (Unix ms).
    using LocalOffset = std::function<int32_t(int64_t)>;

    static std::vector<uint8_t> Write(const std::vector<GameNotification>& notifications, const LocalOffset& offset);
    // Throws DamagedNotificationsFile.
    static std::vector<GameNotification> Read(const std::vector<uint8_t>& bytes, const LocalOffset& offset);
};

}  // namespace Core::AppModule::Notifications
