// The start-up in one process, against hotel-server on loopback: the steps in
// order, the connection-error popup of a load that fails and its retry, and the
// start-up error that ends on the error popup with the loading screen gone.
#include <gtest/gtest.h>

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "support/TestTemplates.h"
#include "common/App.h"
#include "common/Main.h"
#include "common/Constants.h"
#include "common/ServiceSettings.h"
#include "data/player/Player.h"
#include "data/tables/DesignTables.h"
#include "data/tables/TableSource.h"
#include "hotel/EmbeddedServer.h"
#include "platform/Log.h"
#include "platform/container/LifetimeScope.h"
#include "platform/device/DataFolder.h"
#include "platform/files/WriteQueue.h"
#include "platform/render/RenderBackend.h"
#include "platform/render/RenderPhase.h"
#include "platform/resources/Resources.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/FrameLoop.h"
#include "platform/ui/Button.h"
#include "ui/framework/buttons/Btn.h"
#include "ui/framework/buttons/BtnText.h"
#include "progress/sync/SyncSwitches.h"
#include "scene/HotelSceneLoader.h"
#include "scene/hotels/HotelObj.h"
#include "common/AppProxy.h"
#include "platform/scene/GameObject.h"
#include "progress/sync/HttpClient.h"
#include "progress/sync/SyncProgressManager.h"
#include "progress/sync/SyncService.h"
#include "shell/AppLifetimeScope.h"
#include "common/TutorialModule.h"
#include "shell/AppLoader.h"
#include "shell/AppFlags.h"
#include "shell/automation/StartTestDto.h"
#include "ui/popups/TestRealTapPopup.h"
#include "foundation/core/log/Errors.h"
#include "foundation/texts/LangUtils.h"
#include "progress/sync/SyncSwitches.h"
#include "shell/PlayerLoader.h"
#include "ui/popups/AppUpdatePopup.h"
#include "shell/LoadingScreen.h"
#include "shell/LoadingScreenView.h"
#include "platform/ui/Slider.h"
#include "platform/ui/TemplateReadAhead.h"
#include "platform/ui/Text.h"
#include "ui/popups/ConnectionErrorPopup.h"
#include "ui/popups/ErrorPopup.h"
#include "ui/popups/adreel/AdvReelPopup.h"
#include "ui/popups/upgrades/UpgradePopup.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/screens/hotelview/AdvReelIconBtn.h"
#include "ui/framework/tooltips/SimpleTextTooltip.h"
#include "progress/commands/CommandsModule.h"
#include "progress/commands/main/HotelCommands.h"
#include "foundation/texts/TextId.h"
#include "foundation/texts/TextIdFn.h"
#include "ui/popups/bank/BankPopup.h"
#include "ui/popups/bank/BankSeasonPassHooks.h"
#include "common/PopupOpener.h"
#include "services/purchasing/PayController.h"
#include "ui/popups/level/NoLivesPopup.h"
#include "ui/screens/fly/LivesPane.h"
#include "foundation/core/ServerTime.h"
#include "data/player/lives/PlayerLives.h"
#include "ui/popups/seasonpass/notices/SeasonPassNoticeScreens.h"
#include "ui/screens/gift/GiftScreen.h"
#include "foundation/texts/NLS.h"
#include "data/player/items/PlayerItems.h"
#include "common/SegmentationModule.h"
#include "foundation/core/Singletons.h"
#include "platform/assets/Assets.h"
#include "platform/reactive/Subscription.h"
#include "services/abtest/AbTestModule.h"
#include "services/appupdate/AndroidUpdateManager.h"
#include <nlohmann/json.hpp>

namespace {

using Core::AppLifetime::AppLoader;
using Core::AppLifetime::LoadingScreen;

// A loopback port nobody listens on right now.
int FreePort() {
    // The number comes from the system: bind with port 0 makes it choose an unused port,
    // getsockname reads the choice back, and closing the socket frees it for the server or leaves
    // it unanswered.
    const int s = ::socket(AF_INET, SOCK_STREAM, 0);
    // Value-initialised, so sin_port stays 0, which bind takes as a request for a port of the
    // system's choosing. Any other value here would ask for that exact port.
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(s, reinterpret_cast<sockaddr*>(&address), sizeof address);
    // getsockname reads this as the size of the buffer and writes back the size it filled, so it
    // has to hold the full size before the call.
    socklen_t length = sizeof address;
    ::getsockname(s, reinterpret_cast<sockaddr*>(&address), &length);
    ::close(s);
    // The port is stored in network byte order. 8080 lies in memory as the bytes 0x1F 0x90, which
    // a little-endian machine would read as 36895 without the conversion.
    return ntohs(address.sin_port);
}

// Gives each test its own data folder, root scope and frame loop, so a start-up finds only the
// files the test put there. The server and the loader are left to the test body, since the loader
// needs the server's url. Nothing runs the frames in the background: after loader->Start() the
// test drives the start-up itself through PumpUntil.
class AppStartupTest : public ::testing::Test {
protected:
    // Runs once for the whole suite, so the tests share one set of design tables. A test that
    // drops them has to leave them readable again for the tests after it.
    static void SetUpTestSuite() {
        Platform::LogCapture quiet;
        Core::Constants::Initialize();
        Model::GameData::DesignTables::Init();
    }
    static void TearDownTestSuite() { Platform::Resources::ResetSearchPath(); }
    // The order matters. The frame loop and the render backend are replaced before anything can
    // use them, and the data folder is set before the switches are reloaded and RunOnStart is
    // called, so whatever those look up there comes from the empty folder of this test.
    void SetUp() override {
        Platform::FrameLoop::Reset();
        Platform::RenderPhase::SetBackend(&headless);
        // Process id and test name together keep apart both tests that run in parallel processes
        // and tests that follow each other in one process.
        folder = std::filesystem::temp_directory_path() / ("hotel-startup-" + std::to_string(::getpid()) + "-" +
                                                           ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A process id can come round again, so a folder of the same name may be left from a run
        // that ended before its TearDown. Its Player.json would turn a new player into a known
        // one.
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        Platform::DataFolder::SetPath(folder.string());
        Core::Managers::SyncSwitches::Reload();
        AppLoader::RunOnStart();
        // The parent for the scopes of the app. It is made anew for each test and disposed in
        // TearDown, so no instance resolved in one test reaches the next.
        root = Platform::LifetimeScope::CreateRoot();
        TestSupport::AddStandInTemplates();
    }
    // Takes things down from the user to the used: the loader before the scope it was given, both
    // before the server they may still be talking to, and the folder last. It also runs for tests
    // that started no server or made no loader, so each step has to cope with that.
    void TearDown() override {
        loader.reset();
        root->Dispose();
        server.Stop();
        Platform::FrameLoop::Reset();
        LoadingScreen::Hide();
        // The backend is a member of the fixture and was handed over by address. It is destroyed
        // with the fixture right after this, so the pointer must not stay behind.
        Platform::RenderPhase::SetBackend(nullptr);
        // Undoes ServicesOn, whose settings are process-wide and name a server that has just
        // stopped.
        Core::ServiceSettings::Reset();
        Platform::DataFolder::ResetPath();
        // File writes are queued. One still waiting when the folder is removed would find its
        // target gone or put a file back there, so the queue is drained first.
        Platform::Files::WriteQueue::Shared().WaitAll();
        std::filesystem::remove_all(folder);
    }

    // Builds the loader with hooks that record what the start-up does. The hooks hold the
    // fixture's address and read its fields when they are called, so a test may change failHotel
    // after this call, even between a failure and its retry. The server must already have its url,
    // or the port must be fixed beforehand.
    void MakeLoader(const std::string& url) {
        AppLoader::Hooks hooks;
        hooks.loadHotel = [this](Core::App&, int32_t hotelId) -> Platform::Task<void> {
            // Recorded before the failure is raised, so a load that fails counts as well: one
            // failure and one good retry of hotel 1 leave {1, 1}.
            hotelsLoaded.push_back(hotelId);
            // The co_await below makes this lambda a coroutine, so the exception goes into its
            // task and reaches the loader where the task is awaited, just as a failing scene load
            // would.
            if (failHotel) throw std::runtime_error("the hotel's scene is broken");
            co_await World::HotelSceneLoader::LoadHotelById(hotelId, Model::GameEvents::Events::HotelSceneSwitchContext::playerSwitch);
        };
        // The start-up as automated runs take it: no lesson takes the new player over.
        hooks.appCreated = [](Core::App& app) {
            if (app.tutorialModule) app.tutorialModule->setAutoStartEnabled(false);
        };
        // Counts the calls, so that a start-up that started the game twice would show as 2. The
        // hotel view must already exist at this point.
        hooks.gameStarted = [this](Core::App&, Core::Main& main) {
            ++gameStarts;
            EXPECT_TRUE(main.hasHotelViewScreen());
        };
        // Just before the main controller starts the app.
        hooks.playerLoaded = [this](Core::App&) {
            const auto* hotel = Platform::SceneManager::FindObjectOfType<World::Hotel::Hotels::HotelObj>();
            // Without a hotel object in the scene this is false, so a hotel that comes too late
            // fails the check just like one that is there but not set up.
            setUpBeforeTheStart = hotel && hotel->zev();
        };
        loader = std::make_unique<AppLoader>(root, url, std::move(hooks));
    }

    // The services the game names go to the reference server, as the game's start sets them.
    static void ServicesOn(const std::string& url) {
        // Starts from the current settings, so the hosts not named here keep their values. Call it
        // before the loader starts, so that services made during the start-up find the test
        // server.
        Core::ServiceSettings settings = Core::ServiceSettings::Current();
        settings.gameServerHost = settings.analyticsApiHost = url;
        Core::ServiceSettings::Set(std::move(settings));
    }

    // Runs frames on the calling thread until the condition holds, and returns false if the time
    // runs out first. The condition is tested before the first frame, so one that already holds
    // costs no frame. With a condition that is always false it serves as a pause: PumpUntil([] {
    // return false; }, 0.5) just lets frames run for half a second.
    static bool PumpUntil(const std::function<bool()>& condition, double seconds = 20) {
        using clock = std::chrono::steady_clock;
        // The limit is real time on a clock that changes of the system time don't move. Shifting
        // the game's clock in a test therefore neither shortens nor lengthens the wait.
        const auto end = clock::now() + std::chrono::duration<double>(seconds);
        while (!condition()) {
            if (clock::now() > end) return false;
            // A pass takes at least 2 ms but counts as a frame of about 16.7 ms, so frame time can
            // run up to eight times as fast as real time: half a second of waiting may cover as
            // much as four seconds of animation.
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
            Platform::FrameLoop::RunFrame(1.0f / 60.0f);
        }
        return true;
    }

    // A closed popup can still be found in the scene for a while, so it is treated as absent.
    // Otherwise a check made after the retry could see the popup that was just answered.
    static View::Popups::ConnectionErrorPopup* OpenConnectionPopup() {
        auto* popup = Platform::SceneManager::FindObjectOfType<View::Popups::ConnectionErrorPopup>();
        return popup && !popup->IsClosed() ? popup : nullptr;
    }

    Platform::HeadlessRenderBackend headless;
    std::filesystem::path folder;
    std::shared_ptr<Platform::LifetimeScope> root;
    std::unique_ptr<AppLoader> loader;
    // Started by the test body, as its port, database and happenings file differ from test to
    // test. Some tests start it late, twice, or not at all.
    HotelApp::EmbeddedServer server;
    // The hotel ids in the order of their loads, repeated ones included, which makes a retry
    // visible.
    std::vector<int32_t> hotelsLoaded;
    int gameStarts = 0;
    bool failHotel = false;
    // Written by the playerLoaded hook, so it keeps the state of that one moment. Asking the scene
    // after the start would not tell whether the hotel was ready in time.
    bool setUpBeforeTheStart = false;
};

TEST_F(AppStartupTest, ANewPlayerGoesThroughEveryStepInOrderAndTheLoadingScreenGoesWithTheGameStart) {
    // The server runs before the loader is made, because its url is only complete once the port is
    // known.
    server.Start(HOTEL_SERVER_PATH, (folder / "server.sqlite").string());
    MakeLoader(server.url());
    Platform::LogCapture log;
    loader->Start();
    ASSERT_TRUE(PumpUntil([&] { return loader->gameStarted(); }));

    // Rebuilds the list of steps from the log. The line with the time taken is left out, and the
    // rest are cut at the first colon, so a message "App created: x" would count as "App created".
    // Without a colon, find returns npos and substr keeps the whole message.
    std::vector<std::string> steps;
    for (const auto& entry : log.Entries())
        if (entry.tag == "AppLoader" && entry.message.rfind("Start-up took ", 0) != 0)
            steps.push_back(entry.message.substr(0, entry.message.find(':')));
    // Compared as a whole, so a step that is missing, repeated, added or out of order fails the
    // test. A new log line under the AppLoader tag has to be added here too.
    const std::vector<std::string> expected{"StaticInit started", "App created",   "Player loaded",
                                            "Hotel loaded",       "Happenings loaded (or skipped)",
                                            "StartGame",          "The hotel view is up"};
    EXPECT_EQ(steps, expected);
    EXPECT_EQ(hotelsLoaded, std::vector<int32_t>{1});
    EXPECT_EQ(gameStarts, 1);
    // The hotel's scene was set up under the loading screen, before the start.
    EXPECT_TRUE(setUpBeforeTheStart);
    EXPECT_FALSE(LoadingScreen::IsShown());
    ASSERT_NE(loader->app->player(), nullptr);
    // The player's files are written through the queue, so right after the start they may not be
    // on disk yet. Waiting makes the two checks below independent of timing.
    Platform::Files::WriteQueue::Shared().WaitAll();
    EXPECT_TRUE(std::filesystem::exists(folder / "Player.json"));
    EXPECT_TRUE(std::filesystem::exists(folder / "Player.secret"));
    // The store starts with the app, so that a payment a stop interrupted comes again now.
    ASSERT_NE(loader->app->payController, nullptr);
    EXPECT_TRUE(PumpUntil([&] { return loader->app->payController->IsInitialized(); }, 3));
    // The lives pane of the hotel view, tapped without lives, queues the no-lives popup.
    auto* lives = Platform::SceneManager::FindObjectOfType<View::Components::LivesPane>();
    ASSERT_NE(lives, nullptr);
    // Lives follow from the time at which the refill will be complete. An end five refill periods
    // ahead means five lives are still missing: if one life took 1800 s, the end would lie 9000 s
    // from now.
    loader->app->player()->lives.livesRefillTimeEnd =
        Core::Utils::ServerTime::GetTimeUnixSeconds() + 5 * Core::Constants::secondsForRefillOneLife;
    // The time was changed directly in the player's data, so the pane gets some frames to take it
    // over before it is tapped.
    PumpUntil([] { return false; }, 0.5);
    lives->rootClickable->Press();
    EXPECT_TRUE(PumpUntil([] { return Platform::SceneManager::FindObjectOfType<View::Popups::NoLivesPopup>() != nullptr; }, 3));
    // A second loader in the same run starts nothing.
    AppLoader second(root, server.url(), {});
    second.Start();
    // A start that took effect a few frames later would also be noticed: the app is checked after
    // these frames and not straight after Start.
    PumpUntil([] { return false; }, 0.1);
    EXPECT_EQ(second.app, nullptr);
}

// What an earlier start left in the process-wide single instances is gone once the
// normal start begins; the asset loader's failures reach the log; the loading bar
// follows the hotel scene's load from the loaded player's 10 on to the full bar.
TEST_F(AppStartupTest, TheNormalStartBeginsWithFreshSingletonsAndItsBarFollowsTheHotelScenesLoad) {
    struct Leftover {
        bool* ended;
    };
    // The cleanup below writes here through a pointer, since the instance itself is gone by the
    // time the test looks.
    bool leftoverEnded = false;
    // The first function makes the instance, the second is its cleanup. The flag therefore shows
    // that the start ended the instance properly and did not merely forget it.
    Core::Utils::Singletons::GetOrCreate<Leftover>([&] { return std::make_shared<Leftover>(Leftover{&leftoverEnded}); },
                                                   [](const std::shared_ptr<Leftover>& left) { *left->ended = true; });
    server.Start(HOTEL_SERVER_PATH, (folder / "server.sqlite").string());
    MakeLoader(server.url());
    // Must come before Start, which shows the loading screen. The samples below read their texts
    // from this view.
    Core::AppLifetime::LoadingScreenView::Install();
    Platform::LogCapture log;
    loader->Start();
    // Checked before a single frame has run, so the old instances have to be ended within Start
    // itself, before the new start-up could pick one up.
    EXPECT_TRUE(leftoverEnded);
    std::shared_ptr<Leftover> left;
    EXPECT_FALSE(Core::Utils::Singletons::TryGet(left));

    std::vector<std::string> shown;  // the percentages the bar showed with its label, in order
    // Takes a sample before each frame and keeps it only when the text differs from the last one,
    // so 10%, 10%, 20% is stored as 10%, 20%. The view is looked up anew each time because it may
    // not exist yet or may already be gone.
    ASSERT_TRUE(PumpUntil([&] {
        if (auto* view = Core::AppLifetime::LoadingScreenView::Current())
            if (view->labelTxt->gameObject().activeSelf() && (shown.empty() || shown.back() != view->progressTxt->text))
                shown.push_back(view->progressTxt->text);
        return loader->gameStarted();
    }));
    LoadingScreen::SetView(nullptr);
    ASSERT_FALSE(shown.empty());
    // The hotel's load may have moved on by the time of the first sample, so the step after 10% is
    // accepted as well.
    EXPECT_TRUE(shown.front() == "10%" || shown.front() == "20%") << shown.front();
    EXPECT_EQ(shown.back(), "100%");

    // A path without an asset still has to finish its load. The wait is for IsDone, and the
    // failure is then found in the log.
    auto missing = Platform::Assets::LoadAsync("Nowhere/none.png");
    PumpUntil([&] { return missing.IsDone(); }, 1);
    EXPECT_TRUE(log.Contains("[AssetCatalog] no asset found for \"Nowhere/none.png\""));
    // The A/B test's module is made, switched off, and reached by its type as a level does.
    auto abTest = loader->app->Resolve<Core::AppModule::AbTest::AbTestModule>();
    ASSERT_NE(abTest, nullptr);
    EXPECT_EQ(abTest, loader->app->abTest);
    EXPECT_FALSE(abTest->isParticipant());
}

// The spending figure loads once the main controller is ready; the hotel view's periodic
// pass loads it again once it is old, and after a failure tries again once the retry's
// wait is over.
TEST_F(AppStartupTest, TheHotelViewsPeriodicPassKeepsTheSpendingFigureFreshAndRetriesAfterAFailure) {
    server.Start(HOTEL_SERVER_PATH, (folder / "server.sqlite").string());
    // Kept because the server is stopped and later started again where the loader still looks for
    // it. The second start takes the port from this text: for a url ending in ":40123", rfind
    // finds the last colon and the part after it gives 40123.
    const std::string url = server.url();
    ServicesOn(url);
    MakeLoader(url);
    loader->Start();
    ASSERT_TRUE(PumpUntil([&] { return loader->gameStarted(); }));
    Core::App& app = *loader->app;
    ASSERT_NE(app.segmentation, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return app.segmentation->AdmGetStatus() == "loaded"; }, 5));
    auto& tracking = app.player()->tracking;
    // Both values are optional and the lines below dereference segmentTime, so the test must stop
    // here if either is empty.
    ASSERT_TRUE(tracking.maxGross && tracking.segmentTime);

    // Sixteen minutes old, with the server gone: the periodic pass tries and fails.
    server.Stop();
    // Makes the figure old by moving its time stamp back, which spares the real wait: a stamp of
    // 12:00 aged by 16 minutes reads 11:44.
    const auto age = [&](std::chrono::minutes by) { tracking.segmentTime = *tracking.segmentTime - by; };
    age(std::chrono::minutes(16));
    Platform::LogCapture log;
    ASSERT_TRUE(PumpUntil([&] { return app.segmentation->AdmGetStatus() == "error"; }, 10));
    // The delta is the wait before the next try. The 15 s given here is what the clock shift of
    // 16,000 ms further down has to exceed.
    EXPECT_TRUE(log.Contains("User segmentation data loading error. errorsNum: 1, delta: 00:00:15"));

    // The server back, the figure is asked again only once 15 s of the game's clock passed.
    server.Start(HOTEL_SERVER_PATH, (folder / "server.sqlite").string(), std::stoi(url.substr(url.rfind(':') + 1)));
    // The server answers again during this pause, so a status that is still "error" afterwards
    // shows that the wait holds back the retry, not the connection.
    PumpUntil([] { return false; }, 1.5);
    EXPECT_EQ(app.segmentation->AdmGetStatus(), "error");
    Core::Utils::ServerTime::SetTime(Core::Utils::ServerTime::GetTimeUnixMillis() + 16'000);
    ASSERT_TRUE(PumpUntil([&] { return app.segmentation->AdmGetStatus() == "loaded"; }, 10));
    // The aged stamp was over sixteen minutes old. One less than a minute old can only have been
    // set by the new load, so the status alone is not relied on.
    EXPECT_GT(*tracking.segmentTime, std::chrono::sys_seconds{std::chrono::seconds(Core::Utils::ServerTime::GetTimeUnixSeconds())} -
                                         std::chrono::minutes(1));
    // The clock was moved forward for the whole process, and the shift should not outlast this
    // test.
    Core::Utils::ServerTime::RunOnStart();
}

// The store's update service of the running game is the reference server's stand-in:
// its setting offers a flexible update, which downloads and then cannot install here.
TEST_F(AppStartupTest, TheUpdateManagerOfTheRunningGameAsksTheServersSetting) {
    // The command and the server must be given the same database, as it is how the setting gets
    // from one to the other. The command therefore runs before the server starts.
    const std::string db = (folder / "server.sqlite").string();
    // Both numbers come back below: 7 as the available version code and 1000 as the total in the
    // progress text. The single quotes keep a path with spaces together as one argument.
    ASSERT_EQ(std::system((std::string(HOTEL_SERVER_PATH) + " app-update --db '" + db + "' flexible 7 1000").c_str()), 0);
    server.Start(HOTEL_SERVER_PATH, db);
    ServicesOn(server.url());
    MakeLoader(server.url());
    loader->Start();
    ASSERT_TRUE(PumpUntil([&] { return loader->gameStarted(); }));

    auto manager = Core::Managers::AndroidUpdateManager::instance();
    // All three signals write into this one list, so its size tells how far the update has come: 1
    // after the check, 2 after the download, 3 after the attempt to install.
    std::vector<std::string> said;
    // Declared after the list, so it is destroyed first. The callbacks hold a reference to the
    // list and are unsubscribed while it still exists.
    Platform::SubscriptionBag heard;
    heard += manager->onInfoUpdateCompleted.Subscribe([&](const std::string& text) { said.push_back(text); });
    heard += manager->onFlexibleUpdateCompleted.Subscribe([&](const std::string& text) { said.push_back(text); });
    heard += manager->onFinishUpdateError.Subscribe([&](const std::string& text) { said.push_back(text); });
    manager->CheckForUpdate();
    ASSERT_TRUE(PumpUntil([&] { return !said.empty(); }, 10));
    EXPECT_EQ(said.back(), "Error: NoError");
    EXPECT_TRUE(manager->isUpdateAvailable());
    ASSERT_TRUE(manager->appUpdateInfo());
    EXPECT_EQ(manager->appUpdateInfo()->availableVersionCode, 7);
    // Comes after the check has finished and left its update info. Each of the later calls
    // likewise waits for the message of the one before.
    manager->StartFlexibleUpdate(false);
    ASSERT_TRUE(PumpUntil([&] { return said.size() == 2; }, 10));
    EXPECT_TRUE(manager->isFlexibleUpdateSuccess());
    // The first nine characters are exactly "1000/1000", everything downloaded. Whatever text
    // follows is left open.
    EXPECT_EQ(manager->progressInfoText().substr(0, 9), "1000/1000");
    manager->CompleteFlexibleUpdate();
    ASSERT_TRUE(PumpUntil([&] { return said.size() == 3; }, 10));
    EXPECT_EQ(said.back(), "Error: ErrorUpdateFailed");
}

TEST_F(AppStartupTest, ALoadWithoutPlayerFileOrServerShowsTheConnectionPopupWhoseRetryLoadsOnceTheServerRuns) {
    // Fixed in advance because the loader gets its url while no server runs, and the server
    // started later has to appear at that same address.
    const int port = FreePort();
    MakeLoader("http://127.0.0.1:" + std::to_string(port));
    Platform::LogCapture log;
    loader->Start();
    // Allows a minute instead of the usual 20 s, since the popup comes only after the load has
    // given up on the server.
    ASSERT_TRUE(PumpUntil([] { return OpenConnectionPopup() != nullptr; }, 60));
    EXPECT_TRUE(log.Contains("Cannot initialize Player: "));
    EXPECT_FALSE(loader->playerLoaded);
    EXPECT_TRUE(LoadingScreen::IsShown());

    // The server must be up before the button is used, so that the retry finds it.
    server.Start(HOTEL_SERVER_PATH, (folder / "server.sqlite").string(), port);
    OpenConnectionPopup()->retryBtn->onClick.Invoke();
    ASSERT_TRUE(PumpUntil([&] { return loader->gameStarted(); }, 60));
    EXPECT_EQ(OpenConnectionPopup(), nullptr);
    // The failed first attempt and the retry together must start the game once.
    EXPECT_EQ(gameStarts, 1);
}

TEST_F(AppStartupTest, AStartUpErrorHidesTheLoadingScreenAndOpensTheErrorPopup) {
    server.Start(HOTEL_SERVER_PATH, (folder / "server.sqlite").string());
    MakeLoader(server.url());
    // The hook reads this when the hotel is loaded, so it can be set after MakeLoader, and cleared
    // before the retry.
    failHotel = true;
    Platform::LogCapture log;
    loader->Start();
    ASSERT_TRUE(PumpUntil([&] { return loader->failure().has_value(); }));
    // Searches within the failure text, which leaves room for details the loader may add around
    // the exception's message.
    EXPECT_NE(loader->failure()->find("the hotel's scene is broken"), std::string::npos);
    EXPECT_FALSE(LoadingScreen::IsShown());
    ASSERT_NE(View::Popups::ErrorPopup::Current(), nullptr);
    EXPECT_EQ(gameStarts, 0);

    // Its button tries again from the hotel's load: the player is not loaded again.
    failHotel = false;
    // Gives the newly opened popup some frames before its button is pressed.
    PumpUntil([] { return false; }, 0.5);
    View::Popups::ErrorPopup::Current()->mainBtn->Press();
    ASSERT_TRUE(PumpUntil([&] { return loader->gameStarted(); }));
    EXPECT_EQ(gameStarts, 1);
    // Hotel 1 twice: the load that failed and the one the button started.
    EXPECT_EQ(hotelsLoaded, (std::vector<int32_t>{1, 1}));
    // The log is counted over both attempts. A retry that began too early in the sequence would
    // log one of these steps a second time. Each comparison adds 1 when the whole message is
    // equal, otherwise 0.
    int playerLoads = 0, appsCreated = 0;
    for (const auto& entry : log.Entries()) {
        if (entry.tag != "AppLoader") continue;
        playerLoads += entry.message == "Player loaded";
        appsCreated += entry.message == "App created";
    }
    EXPECT_EQ(playerLoads, 1);
    EXPECT_EQ(appsCreated, 1);
}

// The tables could not be read: nothing of the app exists yet, and the retry starts
// the start-up over once they can.
TEST_F(AppStartupTest, ARetryAfterAFailureBeforeTheAppExistsStartsTheStartUpOver) {
    server.Start(HOTEL_SERVER_PATH, (folder / "server.sqlite").string());
    MakeLoader(server.url());
    // The suite has already read the tables. They are dropped so that the start has to read them
    // again and meets the failing reader; with the tables still in place it would not need the
    // reader.
    Model::GameData::DesignTables::Reset();
    Model::GameData::TableSource::SetReader(
        [](const std::string& name) -> std::string { throw std::runtime_error("cannot read " + name); });
    Platform::LogCapture log;
    loader->Start();
    ASSERT_TRUE(PumpUntil([&] { return loader->failure().has_value(); }));
    // Tells this failure from the one in the hotel's load: here there is not even a scope to go on
    // from, so the button has to begin with the first step.
    EXPECT_EQ(loader->appScope, nullptr);
    ASSERT_NE(View::Popups::ErrorPopup::Current(), nullptr);

    // The reader is process-wide. It is put back before the button is pressed, for the retry and
    // for the tests that follow.
    Model::GameData::TableSource::ResetReader();
    PumpUntil([] { return false; }, 0.5);
    View::Popups::ErrorPopup::Current()->mainBtn->Press();
    ASSERT_TRUE(PumpUntil([&] { return loader->gameStarted(); }));
    EXPECT_EQ(gameStarts, 1);
    EXPECT_NE(loader->app, nullptr);
}

// An automated run starts the game from code with its own player in place of the
// server's answer (no server runs), its switches and its system language, without
// uploads, and ends the app again.
TEST_F(AppStartupTest, AnAutomatedRunStartsWithItsPlayerSwitchesAndLanguageAndEndsTheApp) {
    // Filled in here instead of by MakeLoader, because CreateForTests makes the loader itself.
    // There is no gameStarted hook, so gameStarts stays 0 and the test asks the loader.
    AppLoader::Hooks hooks;
    hooks.loadHotel = [this](Core::App&, int32_t hotelId) -> Platform::Task<void> {
        hotelsLoaded.push_back(hotelId);
        co_await World::HotelSceneLoader::LoadHotelById(hotelId, Model::GameEvents::Events::HotelSceneSwitchContext::playerSwitch);
    };
    using Core::RemoteTests::TestRealTapPopup;
    // The automation client's real-tap popup needs the run's app: without it, nothing opens.
    const auto expectNoApp = [] {
        // Called three times: before there is a loader, after the automation start but before the
        // test's start, and after the test has ended. ADD_FAILURE notes the error and goes on, so
        // the search for a popup below still takes place.
        try {
            TestRealTapPopup::OpenPopup(false);
            ADD_FAILURE() << "the real-tap popup opened without an app";
        } catch (const Core::Utils::NullReferenceError& e) {
            EXPECT_STREQ(e.what(), "App is null");
        }
        EXPECT_EQ(Platform::SceneManager::FindObjectOfType<TestRealTapPopup>(), nullptr);
    };
    expectNoApp();
    // No server listens on the port, so a start that needed an answer from one could not get
    // through.
    loader = AppLoader::CreateForTests(root, "http://127.0.0.1:" + std::to_string(FreePort()), std::move(hooks));
    EXPECT_EQ(AppLoader::mode(), Core::AppLifetime::AppLoaderMode::tests);
    ASSERT_TRUE(PumpUntil([&] { return loader->automationStart()->IsCompleted(); }));
    EXPECT_EQ(loader->app, nullptr) << "only the test's start creates the app";
    expectNoApp();

    std::ifstream file(std::string(HOTEL_TEST_DIR) + "/no-lives-player.json");
    // The extra parentheses around the first argument keep the line from being read as the
    // declaration of a function named player.
    const std::string player((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The file's text is placed into the JSON as it is, so it has to be a complete JSON object.
    // Going through FromJsonText tests the same route as a text sent by an automation client.
    const auto dto = Core::AppLifetime::StartTestDto::FromJsonText(
        R"({"player": )" + player + R"(, "systemLang": "DE", "appFlags": {"disableDailyBonusPopupAutoOpening": true}})");
    // The app is returned at once, while the game itself starts over the frames that follow, hence
    // the separate wait for gameStarted.
    const auto app = loader->StartTest(dto, false);
    ASSERT_NE(app, nullptr);
    ASSERT_TRUE(PumpUntil([&] { return loader->gameStarted(); }));
    ASSERT_NE(app->player(), nullptr);
    // This id comes from the file, which shows that the game runs with the given player and not
    // with a newly made one.
    EXPECT_EQ(app->player()->userId, std::optional<std::string>("no-lives-player-1"));
    EXPECT_TRUE(app->appFlags->disableDailyBonusPopupAutoOpening());
    EXPECT_EQ(Core::Nls::LangUtils::overrideSystemLang, Core::Nls::Lang::de);
    EXPECT_TRUE(Core::Managers::SyncSwitches::stat().testsNoSync);

    // With it, the popup goes through the main controller's queue, shows its fade only
    // when asked, and its button closes it.
    for (const bool showFade : {false, true}) {
        TestRealTapPopup& tap = TestRealTapPopup::OpenPopup(showFade);
        // OpenPopup hands back the popup before the queue has reached it. Comparing the active
        // task's component with this very popup makes sure that the press does not come early or
        // while another popup is in front.
        ASSERT_TRUE(PumpUntil([&] {
            const auto active = app->main()->taskManager().GetActive();
            return active && active->component() == &tap;
        }));
        EXPECT_EQ(tap.fade->activeSelf(), showFade);
        tap.btn->Press();
        // Waits until the popup is gone, so the second round cannot mistake it for its own.
        ASSERT_TRUE(PumpUntil([&] { return Platform::SceneManager::FindObjectOfType<TestRealTapPopup>() == nullptr; }));
    }

    loader->EndTest();
    EXPECT_EQ(loader->app, nullptr);
    expectNoApp();
    // The language override is a static value that is still set after EndTest. Left in place,
    // later tests would run in German.
    Core::Nls::LangUtils::overrideSystemLang.reset();
    Core::Managers::SyncSwitches::Reload();
}

TEST_F(AppStartupTest, AStartTestTextThatDoesNotFitNamesItsMember) {
    // Written with try and catch because the message matters: it has to name the member that does
    // not fit, which a check for the exception alone would miss.
    try {
        Core::AppLifetime::StartTestDto::FromJsonText(R"({"appFlags": {"hideAdsButtons": 3}})");
        FAIL() << "a number is no switch";
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("hideAdsButtons"), std::string::npos) << e.what();
    }
}

TEST_F(AppStartupTest, TheLoadingScreenIsBuiltWhenShownFollowsTheLoadAndGoesWhenHidden) {
    using Core::AppLifetime::LoadingScreenView;
    LoadingScreenView::Install();
    // Captured by reference below, so assigning a new value here changes what the loading screen
    // reads in its next frame.
    float scene = 0.25f;
    // The function refers to a local variable and is kept beyond this call. It is taken out again
    // at the end of the test, before the variable goes.
    LoadingScreen::SetSceneProgress([&] { return std::optional<float>(scene); });
    LoadingScreen::Show(nullptr);
    LoadingScreenView* view = LoadingScreenView::Current();
    ASSERT_NE(view, nullptr);
    PumpUntil([] { return false; }, 0.05);
    // The scene already stands at 0.25, yet the bar shows nothing: as long as the label is hidden,
    // the load's progress is not displayed.
    EXPECT_FALSE(view->labelTxt->gameObject().activeSelf());
    EXPECT_EQ(view->progressTxt->text, "0%");
    EXPECT_FALSE(view->progressSlider->gameObject().activeSelf());

    LoadingScreen::SetLoadingLabelVisible(true);
    PumpUntil([] { return false; }, 0.05);
    EXPECT_TRUE(view->labelTxt->gameObject().activeSelf());
    // The scene's progress is scaled down on the bar: 0.25 gives 20% and 0.5 gives 40%, which is
    // four fifths of it in both cases. The slider takes the same value as a fraction, 0.4.
    EXPECT_EQ(view->progressTxt->text, "20%");
    scene = 0.5f;
    PumpUntil([] { return false; }, 0.05);  // each frame follows the load
    EXPECT_EQ(view->progressTxt->text, "40%");
    EXPECT_FLOAT_EQ(view->progressSlider->value(), 0.4f);
    EXPECT_TRUE(view->progressSlider->gameObject().activeSelf());

    LoadingScreen::Hide();
    PumpUntil([] { return false; }, 0.05);
    // Two checks, because the view could be forgotten as the current one while its object remained
    // in the scene.
    EXPECT_EQ(LoadingScreenView::Current(), nullptr);
    EXPECT_EQ(Platform::SceneManager::FindObjectOfType<LoadingScreenView>(true), nullptr);
    LoadingScreen::SetSceneProgress(nullptr);
    LoadingScreen::SetView(nullptr);
}

TEST_F(AppStartupTest, AnUpdateNoticeThatBlocksStopsOnItsPopupAndAnOptionalOneLetsTheStartGoOnOnceClosed) {
    // Builds the app's scope without an AppLoader, so PlayerLoader can be given a made-up answer
    // directly. No server is started in this test.
    auto scope = root->CreateChild(&Core::AppLifetime::AppLifetimeScope::Install);
    Core::Managers::SyncProgressManager::Init(std::make_shared<Core::Managers::Network::SyncService>(
        std::make_shared<Core::Managers::Network::HttpClient>(1)));
    const auto app = scope->Resolve<Core::App>();
    // The proxy gets a plain pointer. The shared pointer above keeps the app alive while the proxy
    // is in use.
    scope->Resolve<Core::AppLifetime::AppProxy>()->SetApp(app.get());
    // The blocking case has to come first. It expects that no player is stored, and both rounds
    // share one app, in which the optional case leaves a player.
    for (const bool blockApp : {true, false}) {
        SCOPED_TRACE(blockApp ? "blocking" : "optional");
        Core::Managers::InitUserTaskResult answer;
        answer.userId = "update-player";
        answer.data.updatePopup = Core::Managers::Network::InitUpdatePopupDto{};
        answer.data.updatePopup->localizedText = std::map<std::string, std::string>{{"en", "A new version is out"}};
        answer.data.updatePopup->blockApp = blockApp;
        bool loaded = false;
        auto playerLoader = scope->Resolve<Core::AppLifetime::PlayerLoader>();
        playerLoader->LoadPlayer([&] { loaded = true; }, answer);
        View::Popups::AppUpdatePopup* popup = nullptr;
        ASSERT_TRUE(PumpUntil([&] {
            popup = Platform::SceneManager::FindObjectOfType<View::Popups::AppUpdatePopup>();
            return popup != nullptr;
        }));
        // Time for a load that does not wait for the popup to finish and give itself away.
        PumpUntil([] { return false; }, 0.3);
        EXPECT_FALSE(loaded);
        ASSERT_NE(popup->closeBtn.Get(), nullptr);
        // The close button is the way on, so it is shown for an optional update and hidden for a
        // blocking one.
        EXPECT_EQ(popup->closeBtn->gameObject().activeSelf(), !blockApp);
        if (blockApp) {
            // Nothing goes on, and the player is not stored.
            EXPECT_EQ(app->player(), nullptr);
            // With its close button hidden, the popup is removed by hand. Otherwise the search in
            // the second round would find it in place of the new one.
            Platform::GameObject::Destroy(&popup->gameObject());
            PumpUntil([] { return false; }, 0.1);
            continue;
        }
        EXPECT_NE(app->player(), nullptr);
        popup->closeBtn->onClick.Invoke();
        EXPECT_TRUE(PumpUntil([&] { return loaded; }));
    }
    scope->Dispose();
}

// A season that ended while the game was closed is ended by the start-up before the
// hotel view exists: its rewards come in the end-of-season gift screens, then the
// season-over screen, once the hotel view is up.
TEST_F(AppStartupTest, ASeasonThatEndedWhileClosedShowsItsGiftsAndTheSeasonOverScreen) {
    std::ifstream definitions(std::string(HOTEL_TEST_DIR) + "/season-happenings.json");
    nlohmann::json happenings = nlohmann::json::parse(definitions);
    // Picked by type from the shared test data. The whole entry is copied and only its dates are
    // changed, so the rewards and the id stay those of the file.
    nlohmann::json season;
    for (const auto& event : happenings["events"])
        if (event["tpe"] == "seasonPass") season = event;
    // Start and end are given in days relative to today: the season began forty days ago and ended
    // yesterday.
    season["start"] = "day-40";
    season["end"] = "day-1";
    // The stream is a temporary, so the file is closed and complete at the end of this statement,
    // before the server reads it.
    std::ofstream(folder / "happenings.json") << nlohmann::json{{"events", {season}}}.dump();

    std::ifstream playerFile(std::string(HOTEL_TEST_DIR) + "/season-player.json");
    nlohmann::json player = nlohmann::json::parse(playerFile);
    // Thirty-nine days ago, one day after the season began, so the activation falls inside the
    // season. The value is in milliseconds. The date of the last popup is in seconds, hence the
    // division by 1000 below.
    const int64_t activated = (std::chrono::duration_cast<std::chrono::milliseconds>(
                                   std::chrono::system_clock::now().time_since_epoch()) -
                               std::chrono::hours(24 * 39))
                                  .count();
    // Three levels reached, nothing collected: the level-zero reward and three levels' free rewards.
    player["happenings"]["happenings"] = {{{"id", season["id"]},
                                           {"activated", activated},
                                           {"lastPopupShownDate", activated / 1000},
                                           {"seasonPass", {{"level", 3}, {"tokens", 0}}}}};
    // Written before the loader starts, so the start-up finds a stored player whose season is
    // still open.
    std::ofstream(folder / "Player.json") << player.dump();
    const int32_t coinsBefore = 100;

    server.Start(HOTEL_SERVER_PATH, (folder / "server.sqlite").string(), 0, (folder / "happenings.json").string());
    // The game's services name the reference server, as the game's start sets them.
    const Core::ServiceSettings before = Core::ServiceSettings::Current();
    // Changes a copy, so the settings in "before" stay as they were for the restore below.
    Core::ServiceSettings settings = before;
    settings.gameServerHost = server.url();
    settings.staticContentHost = server.url() + "/static";
    settings.analyticsHost = settings.analyticsApiHost = server.url();
    Core::ServiceSettings::Set(settings);
    // Restores in a destructor because a failing ASSERT leaves the test body early and would skip
    // a plain call at the end.
    struct Restore {
        Core::ServiceSettings settings;
        ~Restore() { Core::ServiceSettings::Set(settings); }
    } restore{before};
    MakeLoader(server.url());
    Platform::LogCapture quiet;
    loader->Start();
    ASSERT_TRUE(PumpUntil([&] { return loader->gameStarted(); }));

    // Looked up by its key instead of written out, so the comparison holds in whatever language
    // the game runs.
    const std::string title = Core::Nls::NLS::GetText("SeasonPass.endSeason.giftScreen.title");
    int gifts = 0;
    View::Screen::Gift::GiftScreen* gift = nullptr;
    // Accepts a screen only while it is running and not finishing. One just claimed may still be
    // in the scene and would otherwise be counted again.
    const auto nextGift = [&] {
        auto* shown = Platform::SceneManager::FindObjectOfType<View::Screen::Gift::GiftScreen>();
        gift = shown && !shown->IsFinishingOrFinished() && shown->state() == Core::UI::UITaskState::running ? shown : nullptr;
        return gift != nullptr;
    };
    // The first screen may need the full 20 s. After that, 3 s without another one ends the loop,
    // so the count covers screens that follow each other closely.
    while (PumpUntil(nextGift, gifts == 0 ? 20 : 3)) {
        ++gifts;
        ASSERT_NE(gift->titleTxt.Get(), nullptr);
        EXPECT_EQ(gift->titleTxt->text, title);
        // Becomes empty when the screen is destroyed, which can happen during the pumping below. A
        // plain pointer could not be tested for that.
        Platform::Ref<View::Screen::Gift::GiftScreen> alive(gift);
        // Works through the screen as a player would, one look per frame: open it once the button
        // is visible, then claim once the claim button is visible and can be pressed. The state is
        // checked again at the end, as the press itself may have finished the screen.
        PumpUntil([&] {
            if (!alive || alive->IsFinishingOrFinished()) return true;
            if (auto* open = alive->tapToOpenBtn.Get(); open && open->gameObject().activeInHierarchy()) open->Press();
            auto* claim = alive->claimBtn.Get();
            if (claim && claim->gameObject().activeInHierarchy() && claim->interactable()) claim->Press();
            return !alive || alive->IsFinishingOrFinished();
        });
    }
    EXPECT_EQ(gifts, 1) << "four rewards make one gift screen";
    using Core::AppModule::Happenings::SeasonPass::View::SeasonPassOverScreen;
    EXPECT_TRUE(PumpUntil([] { return Platform::SceneManager::FindObjectOfType<SeasonPassOverScreen>() != nullptr; }));
    EXPECT_GT(loader->app->player()->items.GetAmount(Model::Players::PlayerItemId::coin1), coinsBefore);
}

// A season running without the player's golden ticket: the bank opened from the hotel
// view heads its slots with the golden ticket's slot.
TEST_F(AppStartupTest, TheBankOfTheHotelViewShowsTheGoldenTicketWhileASeasonRuns) {
    std::ifstream playerFile(std::string(HOTEL_TEST_DIR) + "/season-player.json");
    // Copies the player file unchanged. Both files go in as they are, so the season here is still
    // running.
    std::ofstream(folder / "Player.json") << playerFile.rdbuf();
    server.Start(HOTEL_SERVER_PATH, (folder / "server.sqlite").string(), 0,
                 std::string(HOTEL_TEST_DIR) + "/season-happenings.json");
    const Core::ServiceSettings before = Core::ServiceSettings::Current();
    Core::ServiceSettings settings = before;
    settings.gameServerHost = server.url();
    settings.staticContentHost = server.url() + "/static";
    settings.analyticsHost = settings.analyticsApiHost = server.url();
    Core::ServiceSettings::Set(settings);
    struct Restore {
        Core::ServiceSettings settings;
        ~Restore() { Core::ServiceSettings::Set(settings); }
    } restore{before};
    MakeLoader(server.url());
    Platform::LogCapture quiet;
    loader->Start();
    ASSERT_TRUE(PumpUntil([&] { return loader->gameStarted(); }));
    // The pass's look loads after the start.
    PumpUntil([] { return View::Popups::Bank::BankSeasonPassHooks::Installed().IsShown(); }, 10);

    Core::App& app = *loader->app;
    Core::UI::UITaskPtr bank;
    // The callback hands over the task before MaybeBankPopup returns: the next line uses it
    // without running a frame.
    ASSERT_TRUE(app.popupOpener->MaybeBankPopup("HotelViewScreen", [&](Core::UI::UITaskPtr task) { bank = task; }, true));
    // Gives null both when no task came and when its component is something other than the bank,
    // so one check covers both.
    auto* popup = bank ? dynamic_cast<View::Popups::Bank::BankPopup*>(bank->component()) : nullptr;
    ASSERT_NE(popup, nullptr);
    EXPECT_NE(popup->goldenTicketSlot(), nullptr);
    // Elsewhere the bank has no golden ticket.
    Core::UI::UITaskPtr other;
    app.popupOpener->MaybeBankPopup("UpgradesPopup/Speedup", [&](Core::UI::UITaskPtr task) { other = task; }, false);
    auto* plain = other ? dynamic_cast<View::Popups::Bank::BankPopup*>(other->component()) : nullptr;
    ASSERT_NE(plain, nullptr);
    EXPECT_EQ(plain->goldenTicketSlot(), nullptr);
    // Both popups were opened outside the normal play of the view, so the test removes them
    // itself.
    Platform::GameObject::Destroy(&popup->gameObject());
    Platform::GameObject::Destroy(&plain->gameObject());
}

// The bank opened once the hotel view has read its popups ahead reads no file: its
// templates, the icons of its slots included, were read while the view stood idle.
TEST_F(AppStartupTest, TheBankOpenedOnTheIdleHotelViewReadsNoFile) {
    server.Start(HOTEL_SERVER_PATH, (folder / "server.sqlite").string());
    MakeLoader(server.url());
    Platform::LogCapture quiet;
    loader->Start();
    ASSERT_TRUE(PumpUntil([&] { return loader->gameStarted(); }));
    ASSERT_TRUE(PumpUntil([] { return Platform::TemplateReadAhead::Pending() == 0; }, 10));
    // Declared before the object that removes the observer. Locals go in reverse order, so the
    // observer, which writes into this list, is removed while the list still exists.
    std::vector<std::string> reads;
    // Set after the read-ahead has nothing left to do, so its own reads are not counted, just
    // those caused by opening the bank.
    Platform::Resources::SetReadObserver([&](std::string_view path) { reads.emplace_back(path); });
    struct Restore {
        ~Restore() { Platform::Resources::SetReadObserver({}); }
    } restore;
    Core::UI::UITaskPtr bank;
    ASSERT_TRUE(
        loader->app->popupOpener->MaybeBankPopup("HotelViewScreen", [&](Core::UI::UITaskPtr task) { bank = task; }, true));
    auto* popup = bank ? dynamic_cast<View::Popups::Bank::BankPopup*>(bank->component()) : nullptr;
    ASSERT_NE(popup, nullptr);
    // A bank without slots would read nothing either and prove nothing.
    ASSERT_FALSE(popup->bankSlots().empty());
    // Leaves a second for reads that come after the opening, such as an icon loaded in a later
    // frame.
    PumpUntil([] { return false; }, 1);
    // Comparing with an empty list, instead of asking whether it is empty, prints the paths that
    // were read when the test fails.
    EXPECT_EQ(reads, std::vector<std::string>{});
    Platform::GameObject::Destroy(&popup->gameObject());
}

// The ad reel runs in the furthest hotel: its icon tapped in a lower hotel names that
// hotel in a tooltip instead of opening the reel.
TEST_F(AppStartupTest, TheAdReelIconInALowerHotelNamesTheHotelWhereTheReelRuns) {
    std::ifstream playerFile(std::string(HOTEL_TEST_DIR) + "/kitty-player.json");
    nlohmann::json player = nlohmann::json::parse(playerFile);
    // Replaces the whole list of items, so the player has exactly 100 coins and 60 gems, whatever
    // the file held.
    player["items"] = {{{"amount", 100}, {"id", "coin1"}}, {{"amount", 60}, {"id", "gem"}}};
    player["advReel"] = {{"currentSlotId", 0}, {"isPopupOnceShown", true}};
    // Collected today: no daily bonus stands over the view.
    player["dailyBonus"] = {{"lastDayNum", 1},
                            {"lastRewardTimeSec", std::chrono::duration_cast<std::chrono::seconds>(
                                                      std::chrono::system_clock::now().time_since_epoch())
                                                      .count()}};
    std::ofstream(folder / "Player.json") << player.dump();
    server.Start(HOTEL_SERVER_PATH, (folder / "server.sqlite").string());
    MakeLoader(server.url());
    Platform::LogCapture quiet;
    loader->Start();
    ASSERT_TRUE(PumpUntil([&] { return loader->gameStarted(); }));
    Core::App& app = *loader->app;
    // Found again in each pass below and kept for the press after the loop.
    View::Components::AdvReelIconBtn* icon = nullptr;
    // The upgrades popup the start's routines open is closed as the player closes it.
    ASSERT_TRUE(PumpUntil([&] {
        auto* upgrades = Platform::SceneManager::FindObjectOfType<View::Popups::UpgradePopup>();
        // Pressed only once the popup is running, since it can already be found in the scene
        // before that.
        if (upgrades && upgrades->state() == Core::UI::UITaskState::running && upgrades->closeBtn)
            upgrades->closeBtn->Press();
        icon = Platform::SceneManager::FindObjectOfType<View::Components::AdvReelIconBtn>();
        // The icon has to be visible with no task active, so that no popup stands over the view
        // when it is tapped.
        return icon && icon->gameObject().activeInHierarchy() && !app.main()->taskManager().GetActive();
    }, 10));
    // The tooltip expected below names hotel 2 as the place of the reel, so moving the player to
    // hotel 1 makes the current hotel the lower one.
    Core::Commands::Main::SetCurrentHotelCommand lower(1);
    app.commands->ExecuteOrFail(lower);
    icon->mainBtn->Press();
    PumpUntil([] { return false; }, 0.2);
    auto* tooltip = Platform::SceneManager::FindObjectOfType<View::Components::Tooltips::SimpleTextTooltip>();
    ASSERT_NE(tooltip, nullptr);
    // Put together from the same text ids the game has, so the check is for the right message and
    // hotel, not for one language's wording.
    EXPECT_EQ(tooltip->mainTxt->text,
              Core::Nls::TextId::Tooltops_eventActiveInHotel.GetText(TextIdFn::HotelName(2).GetText()));
    EXPECT_EQ(Platform::SceneManager::FindObjectOfType<View::Popups::AdvReel::AdvReelPopup>(), nullptr);
}

}  // namespace
