#pragma once
// The queue of local notifications: while the game is in the foreground they wait
// here; going to the background hands them to the system (dropping those due in
// less than 2 s and numbering the badges), and coming back cancels them and
// schedules again those marked for it, which "notifications.bin" keeps meanwhile.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/async/CancellationToken.h"
#include "services/notifications/GameNotification.h"
#include "services/notifications/NotificationPlatform.h"

namespace Core::AppModule::Notifications {

class GameNotificationsManager {
public:
    enum OperatingMode : int32_t {
        NoQueue = 0,
        Queue = 1,
        ClearOnForegrounding = 2,
        QueueAndClear = 3,
        RescheduleAfterClearing = 4,
        QueueClearAndReschedule = 7,
    };
    static constexpr int64_t MinimumNotificationTimeMillis = 2000;

    // The file lies in the data folder unless a path is given.
    explicit GameNotificationsManager(std::shared_ptr<NotificationPlatform> platform, std::string filePath = {});
    ~GameNotificationsManager();
    GameNotificationsManager(const GameNotificationsManager&) = delete;
    GameNotificationsManager& operator=(const GameNotificationsManager&) = delete;

    OperatingMode mode = QueueClearAndReschedule;
    bool autoBadging = true;

    // Registers the channels (the first is the default) and comes to the foreground.
    void Initialize(const std::vector<GameNotificationChannel>& channels);
    bool Initialized() const { return initialized; }
    // None without a platform.
    std::optional<GameNotification> CreateNotification() const;
    std::shared_ptr<PendingNotification> ScheduleNotification(GameNotification notification);
    void CancelAllNotifications();
    void OnBackground();
    void OnForeground();
    // Once a frame: expires what is past due.
    void Update();

    const std::vector<std::shared_ptr<PendingNotification>>& PendingNotifications() const { return pending; }
    bool inForeground() const { return foreground; }
    const std::string& filePath() const { return path; }

    std::function<void(const PendingNotification&)> LocalNotificationDelivered;
    std::function<void(const PendingNotification&)> LocalNotificationExpired;

private:
    void RequireInitialized() const;
    void OnReceived(const GameNotification& notification);
    void Save();
    std::vector<GameNotification> Load();
    int32_t NewId() const;

    std::shared_ptr<NotificationPlatform> platform;
    std::string path;
    std::string defaultChannel;
    std::vector<std::shared_ptr<PendingNotification>> pending;
    bool initialized = false;
    bool foreground = true;
    ::Platform::CancellationSource stop;
};

}  // namespace Core::AppModule::Notifications
