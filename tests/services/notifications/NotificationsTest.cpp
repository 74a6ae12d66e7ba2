// Local reminders: what is queued when the focus is lost, what reaches the
// system, what the stored schedule keeps, a damaged stored schedule, and the game's
// focus event reaching the module.

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>

#include "common/AppProxy.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/files/FileUtils.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/GameEvents.h"
#include "foundation/texts/NLS.h"
#include "foundation/texts/TextId.h"
#include "platform/Log.h"
#include "platform/device/DataFolder.h"
#include "platform/scene/GameObject.h"
#include "platform/time/Clock.h"
#include "platform/time/FrameLoop.h"
#include "services/notifications/DesktopNotifications.h"
#include "services/notifications/NotificationModule.h"
#include "services/notifications/NotificationsFile.h"

namespace {

using namespace Core::AppModule::Notifications;
using ::testing::ElementsAre;

// Checks local reminders from the player's state to the system's schedule and the stored file.
// When the focus is lost, the module works out reminders from the player, the manager queues them,
// hands them to DesktopNotifications and writes the file; when it returns, they are cancelled. The
// fixture's now drives the clock, so due times are exact and a test moves time by changing it. The
// module has to be initialized before it schedules anything. Delivery times are in milliseconds,
// as is this constant, while the player's refill times are in seconds.
constexpr int64_t minute = 60'000;

class NotificationsTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Platform::FrameLoop::Reset();
        // Seeded once per process, so every test gets another folder name and finds no stored
        // schedule from an earlier one.
        static std::mt19937_64 random{std::random_device{}()};
        folder = std::filesystem::temp_directory_path() / ("hotel-notifications-" + std::to_string(random()));
        std::filesystem::create_directories(folder);
        ::Platform::DataFolder::SetPath(folder.string());
        // Loaded once and shared by the tests. The language is set here too, because titles and
        // bodies are compared with their English texts.
        static const bool tables = [] {
            using Model::GameData::TableSource;
            TableSource::SetReader(TableSource::FromDirectory(std::string(HOTEL_CONTENT_DIR) + "/secure"));
            Model::GameData::DesignTables::Init();
            Core::Nls::NLS::SetLang(Core::Nls::Lang::en);
            return true;
        }();
        (void)tables;
        ::Platform::Clock::SetUtcNow([this] { return now; });
        ::Platform::Clock::SetLocalOffset([](int64_t) { return 180; });
        // The platform clock calls the lambda above and so follows now at every reading;
        // ServerTime is given its value here.
        Core::Utils::ServerTime::SetTime(now);
        app = std::make_shared<Core::App>();
        player = std::make_shared<Model::Players::Player>("p");
        app->playerProxy->SetPlayer(player);
        // The fixture keeps its own pointer to the platform, so a test can look at what the module
        // handed to the system.
        platform = std::make_shared<DesktopNotifications>();
        module = std::make_unique<NotificationModule>(std::make_shared<Core::AppLifetime::AppProxyImpl>(app.get()),
                                                      [] { return false; }, platform);
    }
    void TearDown() override {
        // The module goes before the frame loop and the clock are reset, so it doesn't outlive
        // what it works with.
        module.reset();
        ::Platform::FrameLoop::Reset();
        ::Platform::Clock::Reset();
        std::error_code error;
        // The overload with an error code doesn't throw, so a folder that can't be removed doesn't
        // fail the test.
        std::filesystem::remove_all(folder, error);
    }
    std::string FilePath() const { return (folder / NotificationsFile::DefaultFilename).string(); }
    // Byte 0 is the version and bytes 1 to 4 are the count, lowest byte first: 01 02 00 00 00
    // means two entries. at() throws if there are fewer than five bytes.
    int32_t StoredCount() const {
        const auto bytes = Core::Utils::FileUtils::ReadAllBytes(FilePath());
        return int32_t(bytes.at(1) | bytes.at(2) << 8 | bytes.at(3) << 16 | bytes.at(4) << 24);
    }
    std::vector<GameNotification> Scheduled() const {
        std::vector<GameNotification> list;
        for (const auto& [id, n] : platform->Scheduled()) list.push_back(n);
        // Sorted by due time, so that tests can use positions. Every entry must have a delivery
        // time, as the comparison reads the optional unchecked.
        std::sort(list.begin(), list.end(), [](const auto& a, const auto& b) { return *a.DeliveryTime < *b.DeliveryTime; });
        return list;
    }
    // The pointers lead into the player's own upgrades, so writing through them changes what the
    // module will read. They hold as long as no upgrade is removed from the hotel.
    std::vector<std::pair<Model::GameData::UpgradeId, Model::Players::SubStates::PlayerUpgrade*>> Upgrades() {
        std::vector<std::pair<Model::GameData::UpgradeId, Model::Players::SubStates::PlayerUpgrade*>> list;
        for (auto& [id, upgrade] : player->progress.hotels.GetFirstHotel().upgrades) list.emplace_back(id, &upgrade);
        return list;
    }
    // Drops the part below a second. Nothing is lost with the times used here, as now is a whole
    // number of seconds.
    static std::chrono::sys_seconds Seconds(int64_t millis) { return std::chrono::sys_seconds(std::chrono::seconds(millis / 1000)); }

    std::filesystem::path folder;
    int64_t now = 1'767'000'000'000;
    std::shared_ptr<Core::App> app;
    std::shared_ptr<Model::Players::Player> player;
    std::shared_ptr<DesktopNotifications> platform;
    std::unique_ptr<NotificationModule> module;
};

TEST_F(NotificationsTest, FocusLossQueuesTheLivesAndTheDeliveriesAndTheSystemGetsThem) {
    module->Initialize();
    EXPECT_EQ(platform->Channels().size(), 5u);
    // Written in seconds, so now is divided by 1000 first; the reminder is expected in
    // milliseconds, at now + 40 minutes.
    player->lives.livesRefillTimeEnd = now / 1000 + 40 * 60;  // 2 of 5 lives missing
    auto upgrades = Upgrades();
    // Two deliveries, at 10 and at 25 minutes, make a single reminder at the later time with the
    // plural title. With the lives that gives two reminders, not three.
    upgrades[0].second->deliveryTime = Seconds(now + 10 * minute);
    upgrades[1].second->deliveryTime = Seconds(now + 25 * minute);

    module->OnApplicationFocus(false);
    const auto scheduled = Scheduled();
    ASSERT_EQ(scheduled.size(), 2u);
    EXPECT_EQ(scheduled[0].Group, "upgrade_channel");
    EXPECT_EQ(scheduled[0].Title, "Deliveries arrived");
    EXPECT_EQ(*scheduled[0].DeliveryTime, now + 25 * minute);
    EXPECT_EQ(scheduled[1].Group, "liferegen_channel");
    EXPECT_EQ(scheduled[1].Title, "Lives refilled");
    EXPECT_EQ(*scheduled[1].DeliveryTime, now + 40 * minute);
    EXPECT_EQ(scheduled[1].SmallIcon, "main_small");
    EXPECT_EQ(scheduled[0].BadgeNumber, 1) << "badges count up in time order";
    EXPECT_EQ(scheduled[1].BadgeNumber, 2);
    // The file is written on focus loss, but with no entries in it.
    EXPECT_EQ(StoredCount(), 0) << "reminders are not kept for rescheduling";

    // Coming back empties both sides, the system's schedule and the manager's own list.
    module->OnApplicationFocus(true);
    EXPECT_TRUE(platform->Scheduled().empty());
    EXPECT_TRUE(module->manager().PendingNotifications().empty());
    EXPECT_EQ(StoredCount(), 0);
}

TEST_F(NotificationsTest, TheGameFocusEventSchedulesTheFourRemindersAndCancelsThemOnReturn) {
    using Model::GameEvents::Events::ApplicationFocusEvent;
    // Goes through the game's event instead of calling the module, so the test covers the
    // subscription as well.
    const auto focus = [](bool focused) {
        Model::GameEvents::GameEvents<ApplicationFocusEvent>::Fire(ApplicationFocusEvent(focused));
    };
    module->Initialize();
    auto* holder = ::Platform::GameObject::Create("Main");
    // Ties the listening to the object's life: destroying the holder at the end of the test is
    // what stops it.
    module->ListenForFocus(*holder);
    player->advWatch.cinema.refillTimeEnd = now / 1000 + 15 * 60;
    player->lives.livesRefillTimeEnd = now / 1000 + 40 * 60;
    auto& hotel = player->progress.hotels.GetFirstHotel();
    // Income is due one earnings period after the last collection. Taking the period off the
    // wanted time puts it at now + 70 minutes, whatever period the tables give.
    hotel.lastEarningsCollectTime = Seconds(now + 70 * minute) - hotel.hotelInfo().earningsPeriod;
    Upgrades()[0].second->deliveryTime = Seconds(now + 5 * minute);

    focus(false);
    // A second loss without a return between them must not schedule anything twice; four reminders
    // are still expected.
    focus(false);
    std::vector<std::pair<std::string, int64_t>> scheduled;
    // Keeps the time relative to now, so the list below reads in minutes.
    for (const auto& n : Scheduled()) scheduled.emplace_back(n.Group, *n.DeliveryTime - now);
    EXPECT_THAT(scheduled, ElementsAre(std::pair<std::string, int64_t>{"upgrade_channel", 5 * minute},
                                       std::pair<std::string, int64_t>{"advwatch_channel", 15 * minute},
                                       std::pair<std::string, int64_t>{"liferegen_channel", 40 * minute},
                                       std::pair<std::string, int64_t>{"hotelIncome_channel", 70 * minute}));

    focus(true);
    EXPECT_TRUE(platform->Scheduled().empty());
    EXPECT_TRUE(module->manager().PendingNotifications().empty());

    // Without the main controller's object nothing hears the focus any more.
    ::Platform::GameObject::DestroyImmediate(holder);
    focus(false);
    EXPECT_TRUE(platform->Scheduled().empty());
}

TEST_F(NotificationsTest, OneDeliveryIsNamedAndAPastIncomeMakesNoReminder) {
    auto upgrades = Upgrades();
    upgrades[0].second->deliveryTime = Seconds(now + 10 * minute);
    auto& first = player->progress.hotels.GetFirstHotel();
    // Collected one period and five minutes ago, so this income fell due five minutes before now.
    first.lastEarningsCollectTime = Seconds(now) - first.hotelInfo().earningsPeriod - std::chrono::minutes(5);
    auto& second = player->progress.hotels.CreateNewHotel(2);
    second.lastEarningsCollectTime = Seconds(now + 2 * 60 * minute) - second.hotelInfo().earningsPeriod;

    const auto reminders = NotificationModule::RemindersFor(*player, false);
    // Only the delivery is left. The first hotel's overdue income makes no reminder, and while it
    // waits the second hotel's income, due in two hours, makes none either.
    ASSERT_EQ(reminders.size(), 1u);
    EXPECT_EQ(reminders[0].title, "Delivery arrived");
    EXPECT_EQ(reminders[0].body,
              "Your " + Core::Nls::NLS::GetText("Upgrade." + Model::Director::Upgrades::ToString(upgrades[0].first) + ".name") +
                  " has been delivered!");

    // A hotel with no collection time drops out of the reckoning, so the second hotel's income now
    // gets its reminder.
    first.lastEarningsCollectTime.reset();
    const auto income = NotificationModule::RemindersFor(*player, false);
    ASSERT_EQ(income.size(), 2u);
    // The list isn't in time order: the income due in two hours stands before the delivery due in
    // ten minutes.
    EXPECT_EQ(income[0].channelId, "hotelIncome_channel");
    EXPECT_EQ(income[0].deliveryTime, now + 2 * 60 * minute);
}

TEST_F(NotificationsTest, AReminderLessThanTwoSecondsAheadIsDroppedAndAMutedPlayerGetsNone) {
    module->Initialize();
    // One second ahead, below the two-second limit.
    player->lives.livesRefillTimeEnd = now / 1000 + 1;
    module->OnApplicationFocus(false);
    EXPECT_TRUE(platform->Scheduled().empty());
    // Brings the module back to the foreground, so the next loss is a real change of focus.
    module->OnApplicationFocus(true);

    // An hour ahead is far enough to be scheduled, so the empty schedule below can come from the
    // muted setting alone.
    player->lives.livesRefillTimeEnd = now / 1000 + 3600;
    player->settings.notificationsMuted = true;
    module->OnApplicationFocus(false);
    EXPECT_TRUE(platform->Scheduled().empty());
}

TEST_F(NotificationsTest, TheStandInLogsAReminderWhenItFallsDueWhileTheGameRuns) {
    module->Initialize();
    player->lives.livesRefillTimeEnd = now / 1000 + 600;
    module->OnApplicationFocus(false);
    ::Platform::LogCapture log;
    ::Platform::FrameLoop::RunFrame(0.1f);
    EXPECT_FALSE(log.Contains("DesktopNotifications:"));
    // Moves the clock exactly to the due time, which already counts as due. The frame after it
    // writes the log line and takes the reminder off the schedule.
    now += 10 * minute;
    ::Platform::FrameLoop::RunFrame(0.1f);
    EXPECT_TRUE(log.Contains("DesktopNotifications: notification on liferegen_channel: Lives refilled"));
    EXPECT_TRUE(platform->Scheduled().empty());
}

TEST_F(NotificationsTest, MarkedNotificationsAreScheduledAgainAfterTheForeground) {
    module->Initialize();
    // The flag true marks this one for rescheduling, and the second call leaves it false. The
    // empty channel id ends up as "default_channel".
    module->ScheduleNotification("t", "b", now + 60 * minute, std::nullopt, true, "", "s", "l");
    module->ScheduleNotification("u", "c", now + 90 * minute, std::nullopt, false, "", "s", "l");
    // Calls the manager directly, so the module adds no reminders from the player and the two
    // entries above are all there is.
    module->manager().OnBackground();
    EXPECT_EQ(StoredCount(), 1);
    module->manager().OnForeground();
    EXPECT_TRUE(platform->Scheduled().empty()) << "coming back cancels what the system holds";
    // The marked entry returns to the manager's pending list, ready for the next time in the
    // background. The unmarked one is gone.
    ASSERT_EQ(module->manager().PendingNotifications().size(), 1u);
    EXPECT_EQ(module->manager().PendingNotifications()[0]->Notification.Title, "t");
    EXPECT_EQ(module->manager().PendingNotifications()[0]->Notification.Group, "default_channel");
}

TEST_F(NotificationsTest, ManagerCallsNeedInitializeOnce) {
    GameNotificationsManager manager(platform, FilePath());
    // The inner catch checks the message and throws again, because EXPECT_THROW looks at the type
    // alone and has to see the exception leave the block.
    EXPECT_THROW(
        {
            try {
                manager.CreateNotification();
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "Must call Initialize() first.");
                throw;
            }
        },
        std::logic_error);
    EXPECT_THROW(manager.CancelAllNotifications(), std::logic_error);
    manager.Initialize(NotificationModule::Channels());
    EXPECT_THROW(manager.Initialize({}), std::logic_error);
}

// The stored schedule: round trip, the version without data, and files this game
// never writes.
TEST(NotificationsFileTest, ReadsWhatItWritesAndRefusesWhatItNeverWrites) {
    // Writing and reading get the same offset, so that the delivery time comes back unchanged.
    const auto offset = [](int64_t) { return -300; };
    GameNotification n;
    n.Id = 7;
    // Five Cyrillic letters take ten bytes in UTF-8, so a length counted in characters would break
    // the round trip.
    n.Title = "Лучше";
    n.Body = std::string(200, 'b');
    n.Group = "upgrade_channel";
    n.Data = "d";
    n.BadgeNumber = 2;
    n.DeliveryTime = 1'767'000'000'000;
    // The second entry is left at its defaults, to show that unset values come back unset and not
    // as zero.
    const auto bytes = NotificationsFile::Write({n, GameNotification{}}, offset);
    const auto back = NotificationsFile::Read(bytes, offset);
    ASSERT_EQ(back.size(), 2u);
    EXPECT_EQ(back[0].Id, 7);
    EXPECT_EQ(back[0].Title, "Лучше");
    EXPECT_EQ(back[0].Body, n.Body);
    EXPECT_EQ(back[0].BadgeNumber, 2);
    EXPECT_EQ(back[0].DeliveryTime, n.DeliveryTime);
    EXPECT_FALSE(back[1].Id);

    // Version 0 has no data string: the same entry without its "d".
    std::vector<uint8_t> version0 = NotificationsFile::Write({n}, offset);
    version0[0] = 0;
    // Counted from the end, because the texts in front vary in length: 8 + 4 + 1 + 2 = 15 bytes
    // back is where "d" starts. Two bytes go, and the 13 after them move up.
    const size_t data = version0.size() - 8 - 4 - 1 - 2;  // ticks, badge, badge flag, "d" with its length
    version0.erase(version0.begin() + long(data), version0.begin() + long(data + 2));
    const auto old = NotificationsFile::Read(version0, offset);
    ASSERT_EQ(old.size(), 1u);
    EXPECT_EQ(old[0].Data, "");
    // The badge lies behind the removed string, so a right value shows that the reader skipped
    // nothing in version 0.
    EXPECT_EQ(old[0].BadgeNumber, 2);

    std::vector<uint8_t> hugeCount = bytes;
    // Together with the next line this makes the count 0x7fffffff, 2,147,483,647 entries, while
    // the bytes hold two.
    hugeCount[1] = hugeCount[2] = hugeCount[3] = 0xff;
    hugeCount[4] = 0x7f;
    std::vector<uint8_t> cut(bytes.begin(), bytes.end() - 3);
    std::vector<uint8_t> longText{1, 1, 0, 0, 0, 0, 0xff, 0xff, 0x03};
    // Delivery times outside the calendar: near the 64-bit minimum (counting from it
    // overflowed) and past the year 9999.
    const auto withTicks = [&n, &offset](uint64_t ticks) {
        std::vector<uint8_t> one = NotificationsFile::Write({n}, offset);
        // Overwrites the last 8 bytes, lowest byte first. That works because n has a delivery time
        // and is the one entry, so its ticks end the file.
        for (int i = 0; i < 8; ++i) one[one.size() - 8 + size_t(i)] = uint8_t(ticks >> (8 * i));
        return one;
    };
    const auto nearMinimum = withTicks(0x8000'0000'0000'0001);
    const auto pastYear9999 = withTicks(3'155'378'976'000'000'000);
    for (const auto& damaged : {hugeCount, cut, longText, nearMinimum, pastYear9999})
        EXPECT_THROW(NotificationsFile::Read(damaged, offset), DamagedNotificationsFile);
}

TEST_F(NotificationsTest, ADamagedStoredScheduleIsDeletedInsteadOfStoppingTheStart) {
    // Version 1 with the huge count and no entries behind it. The temporary stream closes at the
    // end of this statement, so the bytes are on disk before Initialize reads them.
    std::ofstream(FilePath(), std::ios::binary) << std::string("\x01\xff\xff\xff\x7f", 5);
    ::Platform::LogCapture log;
    module->Initialize();
    EXPECT_TRUE(log.Contains("notifications.bin is damaged"));
    // Deleting the file keeps the same damage from being met again at the next start; this one
    // goes on with an empty list.
    EXPECT_FALSE(std::filesystem::exists(FilePath()));
    EXPECT_TRUE(module->manager().PendingNotifications().empty());
}

}  // namespace
