#pragma once
// Local notifications: the channels they are posted to, one notification, and a
// notification waiting in the manager's queue.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Core::AppModule::Notifications {

enum class NotificationStyle : int32_t { None = 0, NoSound = 2, Default = 3, Popup = 4 };
enum class PrivacyMode : int32_t { Secret = -1, Private = 0, Public = 1 };

struct GameNotificationChannel {
    std::string Id;
    std::string Name;
    std::string Description;
    bool ShowsBadge = true;
    bool ShowLights = false;
    bool Vibrates = true;
    bool HighPriority = false;
    NotificationStyle Style = NotificationStyle::Popup;
    PrivacyMode Privacy = PrivacyMode::Public;
    std::optional<std::vector<int32_t>> VibrationPattern;
};

struct GameNotification {
    std::optional<int32_t> Id;
    std::string Title;
    std::string Body;
    std::string Subtitle;
    std::string Data;
    std::string Group;  // the channel it is posted to
    std::optional<int32_t> BadgeNumber;
    bool ShouldAutoCancel = true;
    std::optional<int64_t> DeliveryTime;  // Unix ms
    bool Scheduled = false;
    std::string SmallIcon;
    std::string LargeIcon;
};

struct PendingNotification {
    GameNotification Notification;
    bool Reschedule = false;
};

}  // namespace Core::AppModule::Notifications
