#pragma once
// The operating system's local-notification service as the notifications manager
// uses it. This build's service is the desktop stand-in (DesktopNotifications).

#include <cstdint>
#include <functional>
#include <optional>
#include <string>

#include "services/notifications/GameNotification.h"

namespace Core::AppModule::Notifications {

class NotificationPlatform {
public:
    virtual ~NotificationPlatform() = default;

    virtual void RegisterChannel(const GameNotificationChannel& channel) = 0;
    // Hands the notification to the system; answers the id it is known by.
    virtual int32_t Schedule(const GameNotification& notification) = 0;
    virtual void Cancel(int32_t id) = 0;
    virtual void CancelAll() = 0;
    virtual void OnForeground() {}
    virtual void OnBackground() {}
    // Once a frame while the game runs, with the device's UTC time (Unix ms).
    virtual void Tick(int64_t nowMillis) { (void)nowMillis; }
    // Called with a notification the system shows.
    std::function<void(const GameNotification&)> notificationReceived;
};

}  // namespace Core::AppModule::Notifications
