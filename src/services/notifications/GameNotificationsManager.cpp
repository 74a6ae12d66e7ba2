/*
 * Keeps local notifications in a list of shared entries and moves them between that list, the
 * platform and a file as the game gains and loses the foreground. Initialize has to come first: it
 * hooks the platform's callback, starts the per-frame step and runs the foreground path.
 * OnBackground trims, numbers and posts the waiting entries, then saves; OnForeground loads that
 * file back. In between, the frame step ticks the platform and drops what is past due, while the
 * callback removes what was delivered.
 */
#include "services/notifications/GameNotificationsManager.h"

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <stdexcept>

#include "foundation/core/files/FileUtils.h"
#include "foundation/core/log/Log.h"
#include "platform/async/Waits.h"
#include "platform/device/DataFolder.h"
#include "platform/time/Clock.h"
#include "services/notifications/NotificationsFile.h"

namespace Core::AppModule::Notifications {
namespace {

const Core::Utils::Log& gameNotificationsManagerLog() {
    static const Core::Utils::Log logger("GameNotificationsManager");
    return logger;
}

int64_t Now() { return ::Platform::Clock::UtcNowMillis(); }

int32_t Offset(int64_t utcMillis) { return ::Platform::Clock::LocalUtcOffsetMinutes(utcMillis); }

// "yyMMddHHmmssffffff" of the local time.
std::string LocalTimeText(int64_t utcMillis) {
    // The offset is added by hand and gmtime_r then splits the sum without applying a zone again:
    // at +180 minutes, 10,800,000 ms are added.
    const int64_t local = utcMillis + int64_t(Offset(utcMillis)) * 60'000;
    const std::time_t seconds = static_cast<std::time_t>(local / 1000);
    std::tm tm{};
    gmtime_r(&seconds, &tm);
    char text[48];
    // Milliseconds are scaled to fill six digits, so 7 ms becomes 007000.
    std::snprintf(text, sizeof text, "%02d%02d%02d%02d%02d%02d%06d", tm.tm_year % 100, tm.tm_mon + 1, tm.tm_mday,
                  tm.tm_hour, tm.tm_min, tm.tm_sec, int(local % 1000) * 1000);
    return text;
}

// Runs the manager's frame step while it lives.
::Platform::Task<void> EveryFrame(GameNotificationsManager* manager, ::Platform::CancellationToken token) {
    while (!token.IsCancellationRequested()) {
        co_await ::Platform::NextFrame(token);
        manager->Update();
    }
}

}  // namespace

GameNotificationsManager::GameNotificationsManager(std::shared_ptr<NotificationPlatform> platform, std::string filePath)
    : platform(std::move(platform)), path(std::move(filePath)) {
    if (path.empty()) path = ::Platform::DataFolder::PathOf(NotificationsFile::DefaultFilename);
}

GameNotificationsManager::~GameNotificationsManager() {
    // The frame loop and the platform's callback both hold a raw pointer to this object, and the
    // shared platform can outlive it, so both are cut here.
    stop.Cancel();
    if (platform) platform->notificationReceived = nullptr;
}

void GameNotificationsManager::RequireInitialized() const {
    if (!initialized) throw std::logic_error("Must call Initialize() first.");
}

void GameNotificationsManager::Initialize(const std::vector<GameNotificationChannel>& channels) {
    if (initialized) throw std::logic_error("NotificationsManager already initialized.");
    // Set before the rest because, while it is false, OnForeground returns at once and
    // ScheduleNotification throws.
    initialized = true;
    if (platform) {
        for (const auto& channel : channels) platform->RegisterChannel(channel);
        if (!channels.empty()) defaultChannel = channels.front().Id;
        platform->notificationReceived = [this](const GameNotification& n) { OnReceived(n); };
    }
    pending.clear();
    EveryFrame(this, stop.Token()).Forget(::Platform::CancelReport::ignore);
    OnForeground();
}

std::optional<GameNotification> GameNotificationsManager::CreateNotification() const {
    RequireInitialized();
    if (!platform) return std::nullopt;
    GameNotification notification;
    notification.Group = defaultChannel;
    return notification;
}

int32_t GameNotificationsManager::NewId() const {
    // The mask clears the sign bit. The loop below passes over 0 and ids already in the list by
    // counting up, going from the largest int back to 1: with 5 and 6 taken, 5 becomes 7.
    int32_t id = int32_t(std::hash<std::string>{}(LocalTimeText(Now())) & 0x7fffffff);
    const auto taken = [&](int32_t candidate) {
        return std::any_of(pending.begin(), pending.end(),
                           [&](const auto& p) { return p->Notification.Id == candidate; });
    };
    while (id <= 0 || taken(id)) id = id >= 0x7fffffff || id <= 0 ? 1 : id + 1;
    return id;
}

std::shared_ptr<PendingNotification> GameNotificationsManager::ScheduleNotification(GameNotification notification) {
    RequireInitialized();
    if (!platform) return nullptr;
    // With the queue off, or without a delivery time to wait for, the notification goes straight
    // to the platform, whose id replaces its own. A queued one only gets an id here and is posted
    // by OnBackground.
    if ((mode & Queue) == 0 || !notification.DeliveryTime) {
        notification.Id = platform->Schedule(notification);
        notification.Scheduled = true;
    } else if (!notification.Id) {
        notification.Id = NewId();
    }
    // The caller shares this entry with the list, so a Reschedule flag set on it later is seen by
    // Save.
    auto entry = std::make_shared<PendingNotification>(PendingNotification{std::move(notification), false});
    pending.push_back(entry);
    return entry;
}

void GameNotificationsManager::CancelAllNotifications() {
    RequireInitialized();
    if (platform) platform->CancelAll();
    pending.clear();
}

void GameNotificationsManager::OnBackground() {
    if (!initialized || !platform) return;
    foreground = false;
    platform->OnBackground();
    if (mode & Queue) {
        const int64_t now = Now();
        // Walks backwards so that an erase shifts only entries already visited. One due in 1999 ms
        // is dropped, one due in 2000 ms stays.
        for (size_t i = pending.size(); i-- > 0;) {
            const auto& n = pending[i]->Notification;
            if (!n.Scheduled && n.DeliveryTime && *n.DeliveryTime - now < MinimumNotificationTimeMillis)
                pending.erase(pending.begin() + long(i));
        }
        // A single badge number set by a caller turns automatic numbering off for the whole list.
        const bool anyBadge = std::any_of(pending.begin(), pending.end(),
                                          [](const auto& p) { return p->Notification.BadgeNumber.has_value(); });
        const bool badging = !anyBadge && autoBadging;
        if (badging) {
            // Earliest first and undated last, so badges count up in the order of delivery:
            // unposted entries due at 300, 100 and 200 get 3, 1 and 2.
            std::stable_sort(pending.begin(), pending.end(), [](const auto& a, const auto& b) {
                const auto& x = a->Notification.DeliveryTime;
                const auto& y = b->Notification.DeliveryTime;
                if (x && y) return *x < *y;
                return x.has_value() && !y.has_value();
            });
            int32_t badge = 1;
            for (auto& p : pending)
                if (p->Notification.DeliveryTime && !p->Notification.Scheduled) p->Notification.BadgeNumber = badge++;
        }
        for (size_t i = pending.size(); i-- > 0;) {
            auto& n = pending[i]->Notification;
            if (n.Scheduled) continue;
            n.Id = platform->Schedule(n);
            n.Scheduled = true;
        }
        // The automatic numbers serve the posting only. Left in place, they would go to Save with
        // the entries and count as caller-set badges on a later pass.
        if (badging)
            for (auto& p : pending)
                if (p->Notification.DeliveryTime) p->Notification.BadgeNumber.reset();
    }
    Save();
}

void GameNotificationsManager::Save() {
    std::vector<GameNotification> keep;
    const bool clears = mode & ClearOnForegrounding;
    const bool reschedules = mode & RescheduleAfterClearing;
    for (const auto& p : pending) {
        const auto& n = p->Notification;
        if (!n.Scheduled) continue;
        // With clearing on, only dated entries marked Reschedule are kept, and none if the mode
        // lacks the rescheduling bit; with clearing off, each posted entry is kept. An empty list
        // is written too, replacing the earlier one.
        if (clears && !(reschedules && p->Reschedule && n.DeliveryTime)) continue;
        keep.push_back(n);
    }
    try {
        Core::Utils::FileUtils::WriteAllBytes(path, NotificationsFile::Write(keep, Offset));
    } catch (const std::exception& e) {
        gameNotificationsManagerLog().error("the notifications to reschedule could not be written", e);
    }
}

std::vector<GameNotification> GameNotificationsManager::Load() {
    if (!Core::Utils::FileUtils::Exists(path)) return {};
    try {
        return NotificationsFile::Read(Core::Utils::FileUtils::ReadAllBytes(path), Offset);
    } catch (const std::exception& e) {
        // A damaged file must not stop every start: it is dropped.
        gameNotificationsManagerLog().warn(std::string(NotificationsFile::DefaultFilename) + " is damaged (" + e.what() + "); deleted");
        Core::Utils::FileUtils::Delete(path);
        return {};
    }
}

void GameNotificationsManager::OnForeground() {
    if (!initialized || !platform) return;
    foreground = true;
    pending.clear();
    platform->OnForeground();
    const auto stored = Load();
    const int64_t now = Now();
    if (mode & ClearOnForegrounding) {
        // Has to precede the loop: with the queue off, ScheduleNotification posts at once, and a
        // later cancel would remove the new posts.
        platform->CancelAll();
        if (mode & RescheduleAfterClearing) {
            for (auto n : stored) {
                if (!n.DeliveryTime || *n.DeliveryTime <= now) continue;
                // OnBackground skips entries that have this flag set, so it is cleared to have
                // them posted again.
                n.Scheduled = false;
                // ScheduleNotification creates the entry unmarked; without the mark the next Save
                // would leave it out.
                if (auto entry = ScheduleNotification(std::move(n))) entry->Reschedule = true;
            }
        }
    } else {
        for (auto n : stored)
            if (n.DeliveryTime && *n.DeliveryTime > now)
                pending.push_back(std::make_shared<PendingNotification>(PendingNotification{std::move(n), false}));
    }
}

void GameNotificationsManager::Update() {
    if (!initialized || !platform) return;
    const int64_t now = Now();
    // The tick comes first: a delivery it reports removes its entry through OnReceived, so the
    // scan below does not also call it expired.
    platform->Tick(now);
    if (!(mode & Queue)) return;
    for (size_t i = pending.size(); i-- > 0;) {
        // This copy of the shared pointer keeps the entry alive for the callback after the erase.
        const auto entry = pending[i];
        if (!entry->Notification.DeliveryTime || *entry->Notification.DeliveryTime > now) continue;
        pending.erase(pending.begin() + long(i));
        if (LocalNotificationExpired) LocalNotificationExpired(*entry);
    }
}

void GameNotificationsManager::OnReceived(const GameNotification& notification) {
    if (!foreground) return;
    for (auto it = pending.begin(); it != pending.end(); ++it) {
        // Only the first entry with the id is removed, and an unknown id is ignored. The loop must
        // end after the erase, which invalidates `it`.
        if ((*it)->Notification.Id != notification.Id) continue;
        const auto entry = *it;
        pending.erase(it);
        if (LocalNotificationDelivered) LocalNotificationDelivered(*entry);
        return;
    }
}

}  // namespace Core::AppModule::Notifications
