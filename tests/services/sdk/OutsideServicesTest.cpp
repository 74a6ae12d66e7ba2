// The outside services' adapters: the mobile-analytics buffer while its library's
// dependency check runs on a worker thread, and what test mode and the fake push
// keep from the libraries. Built from its few sources, so that a thread-sanitizer
// tree runs it.

#include <gtest/gtest.h>

#include <condition_variable>
#include <mutex>
#include <string>
#include <vector>

#include "platform/Log.h"
#include "platform/device/Device.h"
#include "services/analytics/Attribution.h"
#include "services/analytics/SdkManager.h"

namespace {

using Core::Managers::Analytics::AppsFlyerAdapter;
using Core::Managers::Analytics::FirebaseAdapter;
using Core::Managers::Sdk::OneSignalAdapter;
using Core::Managers::Sdk::SdkManager;

// A dependency check that ends when the test says so, with the answer it says.
class HeldCheck {
public:
    // The returned function keeps a pointer to this object and runs on the worker, so the object
    // must outlive the check. The tests see to that by calling Release and then WaitForInit before
    // it leaves scope; without Release the worker would wait forever.
    std::function<bool()> Check() {
        return [this] {
            std::unique_lock lock(mutex);
            // The predicate covers a Release that comes before the worker starts to wait, as well
            // as wakeups without a notification. An empty optional means no answer yet, which a
            // plain bool could not tell from a failed check.
            released.wait(lock, [this] { return answer.has_value(); });
            return *answer;
        };
    }
    void Release(bool ok) {
        {
            std::lock_guard lock(mutex);
            answer = ok;
        }
        // Notifying after the lock is given up lets the woken worker take the mutex at once.
        released.notify_all();
    }

private:
    std::mutex mutex;
    std::condition_variable released;
    std::optional<bool> answer;
};

class OutsideServicesTest : public ::testing::Test {
protected:
    void SetUp() override {
        ::Platform::DeviceFacts device;
        device.uniqueIdentifier = "dev-1";
        ::Platform::Device::SetFacts(device);
    }
    // The adapters keep their state between tests, and their sinks point into this fixture or at a
    // test's local variables. Left in place, a sink would be called after what it refers to is
    // gone.
    void TearDown() override {
        FirebaseAdapter::SetSink(nullptr);
        AppsFlyerAdapter::SetSink(nullptr);
        AppsFlyerAdapter::trackingEnabled = true;
        OneSignalAdapter::instance() = {};
        ::Platform::Device::ResetFacts();
    }
    // The library: what it logged, written from whichever thread logs.
    FirebaseAdapter::Sink Library() {
        return [this](const std::string& event) {
            std::lock_guard lock(mutex);
            logged.push_back(event);
        };
    }
    // Hands out a copy, so a test can walk through the events without holding the lock that the
    // logging thread needs.
    std::vector<std::string> Logged() {
        std::lock_guard lock(mutex);
        return logged;
    }

    std::mutex mutex;
    std::vector<std::string> logged;
};

TEST_F(OutsideServicesTest, ThirtyOneEventsBeforeTheCheckLogTheFirstThirtyInOrder) {
    HeldCheck check;
    FirebaseAdapter::Init(Library(), check.Check());
    FirebaseAdapter::SetUserId("u-1");
    // The buffer holds 30 events. Number 31 finds it full and is dropped, and the earlier ones
    // keep their places.
    for (int i = 1; i <= 31; ++i) FirebaseAdapter::LogEvent_EarnVirtualCurrency(i);
    EXPECT_TRUE(Logged().empty());
    // The user id waits for the check just as the events do, and reaches the crash keys only after
    // it succeeds.
    EXPECT_FALSE(FirebaseAdapter::crashKeys().userId);
    check.Release(true);
    FirebaseAdapter::WaitForInit();
    // Logged after the check, this event needs no buffer. It makes the total 30 + 1 = 31 and lands
    // at index 30.
    FirebaseAdapter::LogEvent_LevelUp();
    const auto events = Logged();
    ASSERT_EQ(events.size(), 31u);
    for (int i = 0; i < 30; ++i) EXPECT_EQ(events[size_t(i)], "earn_virtual_currency value=" + std::to_string(i + 1));
    EXPECT_EQ(events[30], "level_up");
    EXPECT_EQ(FirebaseAdapter::crashKeys().userId, "u-1");
    EXPECT_EQ(FirebaseAdapter::crashKeys().deviceId, "dev-1");
}

TEST_F(OutsideServicesTest, EventsRacingTheEndOfTheCheckAreNeitherLostNorReordered) {
    HeldCheck check;
    FirebaseAdapter::Init(Library(), check.Check());
    for (int i = 1; i <= 10; ++i) FirebaseAdapter::LogEvent_SpendVirtualCurrency(i);
    check.Release(true);
    // These calls may meet the worker before, during or after it empties the buffer, and the
    // result must be the same each time. The total of 25 stays below the buffer's 30, so even a
    // slow worker gives no reason to drop one.
    for (int i = 11; i <= 25; ++i) FirebaseAdapter::LogEvent_SpendVirtualCurrency(i);
    FirebaseAdapter::WaitForInit();
    const auto events = Logged();
    ASSERT_EQ(events.size(), 25u);
    for (int i = 0; i < 25; ++i) EXPECT_EQ(events[size_t(i)], "spend_virtual_currency value=" + std::to_string(i + 1));
}

TEST_F(OutsideServicesTest, AFailedCheckDiscardsTheBufferAndEveryLaterEvent) {
    HeldCheck check;
    FirebaseAdapter::Init(Library(), check.Check());
    FirebaseAdapter::LogEvent_TutorialComplete();
    check.Release(false);
    FirebaseAdapter::WaitForInit();
    ::Platform::LogCapture log;
    // The log capture begins after the check has ended, so the message found below comes from this
    // event and not from the failed start.
    FirebaseAdapter::LogEvent_LevelUp();
    EXPECT_TRUE(Logged().empty());
    EXPECT_TRUE(FirebaseAdapter::isError());
    EXPECT_TRUE(log.Contains("FirebaseAdapter: Can't log event - Firebase initialization error"));
}

TEST_F(OutsideServicesTest, TestModeAndTheFakePushKeepEverythingFromTheLibraries) {
    std::vector<std::string> sent;
    AppsFlyerAdapter::SetSink([&](const std::string& name, const auto&) { sent.push_back(name); });
    SdkManager::OnPlayerLoaded(true);
    SdkManager::SetTestMode(true);
    SdkManager::OnPlayerLoaded(false);
    // Both names come from the load before test mode was switched on; the second load adds
    // nothing.
    EXPECT_EQ(sent, (std::vector<std::string>{"first_open", "af_login"}));

    SdkManager::InitOneSignalFake();
    SdkManager::SetUserId("u-2");
    OneSignalAdapter::instance().SetNotificationsEnabled(true);
    // The fake start leaves the push adapter untouched, so neither the user id nor the wish for
    // notifications shows up in its state.
    EXPECT_FALSE(OneSignalAdapter::instance().hasExternalUserId);
    EXPECT_FALSE(OneSignalAdapter::instance().pushEnabled);
}

TEST_F(OutsideServicesTest, TheStandInsLogWhatTheyWouldSendWithoutIds) {
    ::Platform::LogCapture log;
    SdkManager::InitAppsFlyer();
    AppsFlyerAdapter::sendEvent("af_purchase", {{"order_id", "order-77"}, {"af_receipt_id", "receipt-88"}});
    // Only the parameter names are logged, in sorted order, which is why af_receipt_id comes first
    // although it was passed second. The loop below then makes sure that no line carries a value.
    EXPECT_TRUE(log.Contains("AppsFlyerAdapter: would send af_purchase with af_receipt_id,order_id"));
    for (const auto& line : log.Lines()) {
        EXPECT_EQ(line.find("order-77"), std::string::npos) << line;
        EXPECT_EQ(line.find("receipt-88"), std::string::npos) << line;
    }
    // What the admin panel shows of it: the stand-in's version and its id of this install.
    EXPECT_EQ(AppsFlyerAdapter::SdkVersion(), "stand-in");
    const std::string& device = ::Platform::Device::UniqueIdentifier();
    EXPECT_EQ(AppsFlyerAdapter::InstallId(), device == "n/a" ? std::string() : device);
}

}  // namespace
