/*
 * Checks the application record, its proxies, the app flags and the service addresses on objects
 * built by hand, without a container. The record and its main proxy share one signals object, so a
 * controller stored in the proxy can be followed to the record and to a subscriber. The flag tests
 * change the tutorial flags after the app flags were built on them and expect the change to show
 * through. The last test replaces the process-wide service settings and has to reset them before
 * it ends.
 */
#include <gtest/gtest.h>

#include <memory>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/Constants.h"
#include "common/MainProxy.h"
#include "common/ServiceSettings.h"
#include "foundation/core/log/Errors.h"
#include "shell/AppFlags.h"

TEST(AppRecordTest, HoldersAreEmptyUntilSetAndMainReadyIsRaisedOnStore) {
    Core::App app;
    EXPECT_EQ(app.player(), nullptr);
    EXPECT_EQ(app.main(), nullptr);

    auto signals = std::make_shared<Core::AppModule::AppSignals>();
    app.mainProxy = std::make_shared<Core::AppLifetime::MainProxyImpl>(signals);
    EXPECT_EQ(app.main(), nullptr);
    // The pointer is only stored and compared, never dereferenced.
    auto* main = reinterpret_cast<Core::Main*>(&app);  // any address stands for the controller
    app.mainProxy->SetMain(main);  // no subscriber: only stored
    EXPECT_EQ(app.main(), main);

    Core::Main* heard = nullptr;
    auto subscription = signals->onAppMainReady.Subscribe([&](Core::Main* m) { heard = m; });
    // The same pointer is stored a second time and the subscriber still hears it, so equal values
    // are not filtered out.
    app.mainProxy->SetMain(main);
    EXPECT_EQ(heard, main);

    Core::AppLifetime::AppProxyImpl proxy;
    EXPECT_EQ(proxy.app(), nullptr);
    proxy.SetApp(&app);
    EXPECT_EQ(proxy.app(), &app);

    // The signal is counted while the completion is a lasting state: a second invoke reaches
    // subscribers again, giving 2, and leaves the completion completed.
    int initialized = 0;
    auto onInit = signals->onPlayerInitializedSignal.Subscribe([&] { ++initialized; });
    signals->PlayerInitializedInvoke();
    signals->PlayerInitializedInvoke();
    EXPECT_TRUE(signals->onPlayerInitialized.IsCompleted());
    EXPECT_EQ(initialized, 2);
}

TEST(AppFlagsTest, UiIsVisibleOnlyWhileEverySourceAgrees) {
    auto tutor = std::make_shared<Core::AppModule::Tutorial::TutorAppFlags>();
    Core::AppModule::AppFlags flags(tutor);
    EXPECT_TRUE(flags.uiVisible().Value());
    flags.uiVisibleForUpgradeAnim.SetValue(false);
    EXPECT_FALSE(flags.uiVisible().Value());
    // The second source goes off before the first comes back on. The interface must stay hidden,
    // which shows that the sources are combined and the last write does not win.
    flags.uiVisibleForTaskManager.SetValue(false);
    flags.uiVisibleForUpgradeAnim.SetValue(true);
    EXPECT_FALSE(flags.uiVisible().Value());
    flags.uiVisibleForTaskManager.SetValue(true);
    EXPECT_TRUE(flags.uiVisible().Value());
    // A lesson pointing at the floor under the HUD; every lesson's end gives it back.
    tutor->hideHotelViewHud.SetValueAndForceNotify(true);
    EXPECT_FALSE(flags.uiVisible().Value());
    tutor->SetDefaultFlags();
    EXPECT_TRUE(flags.uiVisible().Value());
}

TEST(AppFlagsTest, SwitchesComeFromTheTutorialOrATestRun) {
    auto tutor = std::make_shared<Core::AppModule::Tutorial::TutorAppFlags>();
    Core::AppModule::AppFlags flags(tutor);
    EXPECT_FALSE(flags.disableLevelStart());
    tutor->disableLevelStart = true;
    tutor->hideAdsButtons = true;
    EXPECT_TRUE(flags.disableLevelStart());
    EXPECT_TRUE(flags.hideAdsButtons());
    // Only a test run turns the achievement notifications off.
    EXPECT_FALSE(flags.disableAchievementNotifications());
    // The overrides are absent until assigned here, and the lines below write into them, so this
    // has to come first.
    flags.flagsTestOverrides = Core::AppLifetime::TestAppFlagsDto{};
    flags.flagsTestOverrides->disableAchievementNotifications = true;
    flags.flagsTestOverrides->disableAdvReelPopupAutoOpening = false;
    EXPECT_TRUE(flags.disableAchievementNotifications());
    // An override that is present but false answers false: having a test run is not enough to turn
    // a switch on.
    EXPECT_FALSE(flags.disableAdvReelPopupAutoOpening());
}

TEST(ConstantsTest, ServiceAddressesComeFromTheSettings) {
    // Starting from a copy of the current settings keeps every field the test does not replace.
    Core::ServiceSettings settings = Core::ServiceSettings::Current();  // the shipped file reads
    settings.analyticsApiHost = "https://api.test";
    settings.staticContentHost = "https://static.test";
    Core::ServiceSettings::Set(settings);
    EXPECT_EQ(Core::Constants::happeningsMetaUrl(), "https://static.test/events/happenings.json");
    // The user id stays one path segment, whatever it holds.
    EXPECT_EQ(Core::Constants::MaxGrossBaseUrl("a/b?c=d e"),
              "https://api.test/api/v1/app/qv/user/a%2Fb%3Fc%3Dd%20e/max-gross?ver=1&period=30d");
    Core::ServiceSettings::Reset();
    // Settings that name only one host are refused with an exception rather than completed with
    // blanks.
    EXPECT_THROW(Core::ServiceSettings::Parse(R"({"gameServerHost": "https://x"})"), Core::Utils::InvalidOperationError);
}
