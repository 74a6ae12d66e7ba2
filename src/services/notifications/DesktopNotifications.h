#pragma once
// The desktop stand-in for the system's notification service: it keeps what was
// scheduled and, while the game runs, logs each notification when it falls due
// (its channel and title; nothing that names the player) and reports it received.

#include <map>
#include <set>
#include <string>

#include "services/notifications/NotificationPlatform.h"

namespace Core::AppModule::Notifications {

class DesktopNotifications : public NotificationPlatform {
public:
    void RegisterChannel(const GameNotificationChannel& channel) override { channels.insert(channel.Id); }
    int32_t Schedule(const GameNotification& notification) override;
    void Cancel(int32_t id) override { scheduled.erase(id); }
    void CancelAll() override { scheduled.clear(); }
    // Shows what is due at that moment (Unix ms).
    void Tick(int64_t nowMillis) override;

    const std::map<int32_t, GameNotification>& Scheduled() const { return scheduled; }
    const std::set<std::string>& Channels() const { return channels; }

private:
    std::set<std::string> channels;
    std::map<int32_t, GameNotification> scheduled;
    int32_t nextId = 1;
};

}  // namespace Core::AppModule::Notifications
