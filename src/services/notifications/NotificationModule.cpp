/*
 * Turns the player's state into local reminders when the game loses focus and withdraws them when
 * focus returns. RemindersFor reads the player against the server clock and yields reminders in
 * device time; ScheduleNotification puts each into the manager's queue, and the manager's
 * background step then posts them. Focus events arrive only after Connect has seen the main-ready
 * signal, and they have no effect until Initialize has run. Regained focus empties both the
 * platform and the queue, so the next loss builds the list anew.
 */
#include "services/notifications/NotificationModule.h"

#include <algorithm>

#include "common/AppProxy.h"
#include "common/AppSignals.h"
#include "common/Main.h"
#include "data/player/Player.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEventHandler.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Log.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "services/notifications/DesktopNotifications.h"

namespace Core::AppModule::Notifications {
namespace {

const Core::Utils::Log& notificationModuleLog() {
    static const Core::Utils::Log logger("NotificationModule");
    return logger;
}

std::string Text(const char* key) { return Core::Nls::TextId0(std::string(key)).GetText(); }

// A server-clock instant as the device's own clock reads it.
int64_t DeviceTime(int64_t serverMillis) { return serverMillis - Core::Utils::ServerTime::GetOffset(); }

}  // namespace

std::vector<GameNotificationChannel> NotificationModule::Channels() {
    const auto channel = [](const char* id, const char* name, const char* description) {
        GameNotificationChannel c;
        c.Id = id;
        c.Name = name;
        c.Description = description;
        return c;
    };
    // The order matters: the manager takes the first channel as the default for new notifications.
    return {channel(DefaultChanelId, "Default Channel", "Default notifications"),
            channel(UpgradeDeliverChannelId, "Upgrade Delivery Channel", "Upgrades delivery notifications"),
            channel(AdvWatchChannelId, "Ad Watch Channel", "Ads refill notifications"),
            channel(LifeRegenChannelId, "Lives Channel", "Lives restore notifications"),
            channel(HotelIncomeChannelId, "Hotel income Channel", "Hotel earnings notifications")};
}

// Gives at most one reminder for each of four sources: ad refill, full lives, hotel income and
// upgrade deliveries. Comparisons use server time, and only the result is shifted: with a server
// offset of 5000 ms, an instant of 65000 becomes 60000.
std::vector<NotificationModule::Reminder> NotificationModule::RemindersFor(Model::Players::Player& player,
                                                                           bool hasGoldenTicket) {
    std::vector<Reminder> reminders;
    const int64_t nowMillis = Core::Utils::ServerTime::GetTimeUnixMillis();
    const int64_t nowSeconds = nowMillis / 1000;

    if (const auto refill = player.advWatch.cinema.GetRefillDateTimeOffset(); refill && refill->unixMillis > nowMillis)
        reminders.push_back({AdvWatchChannelId, Text("Notifications.advWatch.title"),
                             Text("Notifications.advWatch.description"), DeviceTime(refill->unixMillis)});

    const auto lives = player.lives.Context(hasGoldenTicket, nowSeconds);
    if (!lives.IsMaxLivesOrUnlimited()) {
        if (const auto full = lives.GetRegenDataTimeOffset())
            reminders.push_back({LifeRegenChannelId, Text("Notifications.Lives.title"),
                                 Text("Notifications.Lives.description"), DeviceTime(full->unixMillis)});
    }

    // The earliest ready time among hotels that have a collect time. With 500 and 900 s it is 500,
    // so at 600 s no reminder is made, since one hotel's income is already waiting.
    std::optional<int64_t> income;  // Unix s
    for (const auto& [id, hotel] : player.progress.hotels.allHotels()) {
        if (!hotel.lastEarningsCollectTime) continue;
        const auto ready = *hotel.lastEarningsCollectTime + hotel.hotelInfo().earningsPeriod;
        const int64_t seconds = ready.time_since_epoch().count();
        income = income ? std::min(*income, seconds) : seconds;
    }
    if (income && *income > nowSeconds)
        reminders.push_back({HotelIncomeChannelId, Text("Notifications.HotelIncome.title"),
                             Text("Notifications.HotelIncome.description"), DeviceTime(*income * 1000)});

    // The time comes first in the pair so that max_element below compares by it; the upgrade id
    // only settles ties.
    std::vector<std::pair<int64_t, Model::GameData::UpgradeId>> deliveries;
    for (const auto& [hotelId, hotel] : player.progress.hotels.allHotels())
        for (const auto& [upgradeId, upgrade] : hotel.upgrades)
            if (upgrade.deliveryTime && upgrade.deliveryTime->time_since_epoch().count() > nowSeconds)
                deliveries.emplace_back(upgrade.deliveryTime->time_since_epoch().count(), upgradeId);
    if (deliveries.size() == 1) {
        const std::string name = TextIdFn::UpgradeName(deliveries[0].second).GetText();
        reminders.push_back({UpgradeDeliverChannelId, Text("Notifications.Delivery.title"),
                             Core::Nls::TextId1(std::string("Notifications.Delivery.description$1")).GetText(name),
                             DeviceTime(deliveries[0].first * 1000)});
    } else if (deliveries.size() > 1) {
        // Several deliveries share one reminder at the time of the last: for 100 and 250 s that is
        // 250 s, or 250000 ms before the clock shift.
        const int64_t last = std::max_element(deliveries.begin(), deliveries.end())->first;
        reminders.push_back({UpgradeDeliverChannelId, Text("Notifications.Deliveries.title"),
                             Text("Notifications.Deliveries.description"), DeviceTime(last * 1000)});
    }
    return reminders;
}

NotificationModule::NotificationModule(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy,
                                       std::function<bool()> hasGoldenTicket,
                                       std::shared_ptr<NotificationPlatform> platform, std::string filePath)
    : appProxy(std::move(appProxy)), hasGoldenTicket(std::move(hasGoldenTicket)) {
    // A null platform selects the desktop one, so the manager made here does have a platform.
    if (!platform) platform = std::make_shared<DesktopNotifications>();
    notifications = std::make_unique<GameNotificationsManager>(std::move(platform), std::move(filePath));
}

// The flag is cleared before the manager goes, so a focus listener still held by the scene object
// finds it false and does not touch this module.
NotificationModule::~NotificationModule() {
    *alive = false;
    Dispose();
}

// Destroys the manager, which cancels its frame loop; OnApplicationFocus checks for the null this
// leaves. A repeated call does nothing more.
void NotificationModule::Dispose() { notifications.reset(); }

void NotificationModule::Initialize() {
    notifications->Initialize(Channels());
    notifications->LocalNotificationDelivered = [](const PendingNotification& pending) {
        notificationModuleLog().info("Notification with ID \"" + std::to_string(pending.Notification.Id.value_or(-1)) +
                   "\" shown in foreground.");
    };
    notifications->LocalNotificationExpired = [](const PendingNotification& pending) {
        notificationModuleLog().info("Notification with title \"" + pending.Notification.Title + "\" expired and was not displayed.");
    };
}

void NotificationModule::Connect(AppSignals& signals) {
    signalSubscriptions += signals.onAppMainReady.Subscribe([this](Core::Main* main) {
        // The listener is attached only now because the object that hosts it comes from Main.
        if (main) ListenForFocus(main->appModuleListenersHolder());
    });
}

void NotificationModule::ListenForFocus(::Platform::GameObject& holder) {
    using Model::GameEvents::Events::ApplicationFocusEvent;
    Model::GameEvents::GameEventHandler::AddTo<ApplicationFocusEvent>(
        holder,
        [this, living = std::weak_ptr<bool>(alive)](const ApplicationFocusEvent& event) {
            // The scene object can outlive this module, so the captured `this` is used only after
            // the weak flag shows the module is still there.
            if (const auto held = living.lock(); held && *held) OnApplicationFocus(event.isFocused);
        });
}

::Platform::Task<void> NotificationModule::RequestAuthorization() { co_return; }

void NotificationModule::OnApplicationFocus(bool focused) {
    if (!notifications || !notifications->Initialized()) return;
    if (focused) {
        // OnForeground may put stored entries back in the queue; cancelling afterwards removes
        // these too, so the order matters.
        notifications->OnForeground();
        notifications->CancelAllNotifications();
        return;
    }
    // Told twice of the same loss (two sources of the focus): the reminders are queued once.
    if (!notifications->inForeground()) return;
    // Without an app or a player, or with notifications muted, no reminder is added, but the
    // manager is still told of the background.
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    Model::Players::Player* player = app ? app->player() : nullptr;
    if (player && !player->settings.notificationsMuted) {
        // An empty function counts as no golden ticket; testing it first avoids the exception that
        // calling it would throw. The reminders carry no badge, which leaves numbering to the
        // manager, and no reschedule mark, so in the default mode Save leaves them out.
        for (const Reminder& r : RemindersFor(*player, hasGoldenTicket && hasGoldenTicket()))
            ScheduleNotification(r.title, r.body, r.deliveryTime, std::nullopt, false, r.channelId, smallIcon, largeIcon);
    }
    // The reminders are queued before the queue goes to the system.
    notifications->OnBackground();
}

void NotificationModule::ScheduleNotification(const std::string& title, const std::string& body, int64_t deliveryTime,
                                              std::optional<int32_t> badgeNumber, bool reschedule,
                                              const std::string& channelId, const std::string& smallIconName,
                                              const std::string& largeIconName) {
    auto notification = notifications->CreateNotification();
    if (!notification) return;
    notification->Title = title;
    notification->Body = body;
    notification->Group = channelId.empty() ? DefaultChanelId : channelId;
    notification->DeliveryTime = deliveryTime;
    notification->SmallIcon = smallIconName;
    notification->LargeIcon = largeIconName;
    // A missing badge stays unset, since a number on one entry would turn automatic numbering off
    // for the whole queue.
    if (badgeNumber) notification->BadgeNumber = badgeNumber;
    const auto pending = notifications->ScheduleNotification(std::move(*notification));
    if (!pending) return;
    // Set after queueing because the manager creates the entry unmarked; the returned pointer is
    // to the queue's own entry.
    pending->Reschedule = reschedule;
    notificationModuleLog().info("Queued event with ID \"" + std::to_string(pending->Notification.Id.value_or(-1)) + "\" at time " +
               std::to_string(deliveryTime) + " UTC");
}

}  // namespace Core::AppModule::Notifications
