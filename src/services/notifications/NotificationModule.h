#pragma once
// The game's reminders: when the game loses the focus it queues up to four
// (cinema adverts refilled, lives full, hotel income ready, upgrades delivered)
// from the player record of that moment, before the manager hands its queue to
// the system; when the focus returns every reminder is cancelled. A player who
// muted notifications gets none. The focus changes come as the game's focus event,
// heard from the main controller's ready on, for as long as its listeners' object lives.

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/App.h"
#include "platform/async/Task.h"
#include "platform/reactive/Subscription.h"
#include "services/notifications/GameNotificationsManager.h"

namespace Platform {
class GameObject;
}
namespace Core::AppLifetime {
class AppProxy;
}
namespace Core::AppModule {
class AppSignals;
}

namespace Core::AppModule::Notifications {

class NotificationModule {
public:
    static constexpr const char* DefaultChanelId = "default_channel";
    static constexpr const char* UpgradeDeliverChannelId = "upgrade_channel";
    static constexpr const char* AdvWatchChannelId = "advwatch_channel";
    static constexpr const char* LifeRegenChannelId = "liferegen_channel";
    static constexpr const char* HotelIncomeChannelId = "hotelIncome_channel";
    static constexpr const char* smallIcon = "main_small";
    static constexpr const char* largeIcon = "main_large";

    static std::vector<GameNotificationChannel> Channels();

    // One reminder: its channel, texts and moment (device UTC, Unix ms).
    struct Reminder {
        std::string channelId;
        std::string title;
        std::string body;
        int64_t deliveryTime = 0;
    };
    // The reminders due for the player now, in the order advert refill, lives,
    // hotel income, upgrade delivery.
    static std::vector<Reminder> RemindersFor(Model::Players::Player& player, bool hasGoldenTicket);

    // Without a platform, the desktop stand-in.
    NotificationModule(std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, std::function<bool()> hasGoldenTicket,
                       std::shared_ptr<NotificationPlatform> platform = nullptr, std::string filePath = {});
    ~NotificationModule();

    void Initialize();
    // From the main controller's ready on, the game's focus changes reach OnApplicationFocus.
    void Connect(AppSignals& signals);
    // The focus events reach OnApplicationFocus while the holder lives (the main
    // controller's listeners' object).
    void ListenForFocus(::Platform::GameObject& holder);
    // The application focus changed.
    void OnApplicationFocus(bool focused);
    void ScheduleNotification(const std::string& title, const std::string& body, int64_t deliveryTime,
                              std::optional<int32_t> badgeNumber, bool reschedule, const std::string& channelId,
                              const std::string& smallIconName, const std::string& largeIconName);
    bool IsNeedAuthorization() const { return false; }
    // Completes at once: nothing is asked.
    ::Platform::Task<void> RequestAuthorization();

    GameNotificationsManager& manager() { return *notifications; }
    void Dispose();

private:
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy;
    std::function<bool()> hasGoldenTicket;
    std::unique_ptr<GameNotificationsManager> notifications;
    ::Platform::SubscriptionBag signalSubscriptions;
    // The focus handler lives on the main controller's object; it acts only while this lives.
    std::shared_ptr<bool> alive = std::make_shared<bool>(true);
};

}  // namespace Core::AppModule::Notifications
