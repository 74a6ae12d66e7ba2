/*
 * Holds scheduled notifications in a map keyed by id and, on each tick, removes those due, logs
 * them and hands them to the received callback.
 */
#include "services/notifications/DesktopNotifications.h"

#include "foundation/core/log/Log.h"

namespace Core::AppModule::Notifications {
namespace {

const Core::Utils::Log& desktopNotificationsLog() {
    static const Core::Utils::Log logger("DesktopNotifications");
    return logger;
}

}  // namespace

int32_t DesktopNotifications::Schedule(const GameNotification& notification) {
    // An id given by the caller is kept and replaces the entry that has it; only a missing one
    // draws from the counter, which starts at 1.
    const int32_t id = notification.Id ? *notification.Id : nextId++;
    GameNotification kept = notification;
    kept.Id = id;
    kept.Scheduled = true;
    scheduled[id] = kept;
    return id;
}

void DesktopNotifications::Tick(int64_t nowMillis) {
    for (auto it = scheduled.begin(); it != scheduled.end();) {
        if (it->second.DeliveryTime && *it->second.DeliveryTime <= nowMillis) {
            // Copied because the erase destroys the map's element while the log line and the
            // callback still need it.
            const GameNotification due = it->second;
            it = scheduled.erase(it);
            desktopNotificationsLog().info("notification on " + due.Group + ": " + due.Title);
            if (notificationReceived) notificationReceived(due);
        } else {
            ++it;
        }
    }
}

}  // namespace Core::AppModule::Notifications
