// The main scene controller over the app scope and a real hotel scene: the start on
// the loaded hotel, what exists in each phase, the HUD flags from the task queue,
// focus and scaled time, the tutorial's speech, and the hotel switch with its events,
// routines and refusals.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "common/App.h"
#include "common/AppProxy.h"
#include "common/AppRoutines.h"
#include "common/Constants.h"
#include "common/Main.h"
#include "common/TutorialModule.h"
#include "data/player/Player.h"
#include "data/player/PlayerFile.h"
#include "data/tables/DesignTables.h"
#include "foundation/engine/Interacts.h"
#include "foundation/events/EventsShell.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"
#include "platform/Log.h"
#include "platform/async/OperationCanceledError.h"
#include "platform/async/Waits.h"
#include "platform/container/LifetimeScope.h"
#include "platform/device/DataFolder.h"
#include "platform/files/WriteQueue.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/Time.h"
#include "scene/HotelSceneLoader.h"
#include "scene/camera/HotelCamera.h"
#include "scene/hotels/HotelObj.h"
#include "scene/ui/clouds/SayCloud.h"
#include "shell/AppFlags.h"
#include "shell/AppLifetimeScope.h"
#include "shell/main/MainImpl.h"
#include "support/TestTemplates.h"
#include "ui/framework/popups/PopupWrapper.h"
#include "ui/framework/tasks/UITask.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/popups/ErrorPopup.h"
#include "ui/popups/SystemPopups.h"
#include "ui/popups/level/LevelPopupHooks.h"
#include "ui/screens/HotelViewScreen.h"
#include "ui/screens/hotelview/HudHooks.h"

namespace {

using Core::AppModule::Routines::AppRoutinesContext;
using Core::Utils::Engine::InteractContext;
using Core::Utils::Engine::Interacts;
using Model::GameEvents::GameEvents;
using namespace Model::GameEvents::Events;

constexpr float frame = 1.0f / 60.0f;

// Records the runs it is asked for; each ends at once.
class RecordingRoutines final : public Core::AppModule::Routines::AppRoutines {
public:
    std::vector<AppRoutinesContext> runs;
    int periodicStops = 0;

    Platform::Task<void> RunHotelViewRoutines(AppRoutinesContext context) override {
        runs.push_back(context);
        return Platform::CompletedTask();
    }
    Platform::Task<void> HotelViewPeriodicallyUpdate() override { return Platform::CompletedTask(); }
    void StopPeriodicallyUpdate() override { ++periodicStops; }
    bool inRoutineChain() const override { return false; }
};

// A queued task with the HUD options the test gives it; it ends when told.
class OptionsTask final : public Core::UI::UITask {
public:
    explicit OptionsTask(std::shared_ptr<Core::UI::UIOptions> options) : options(std::move(options)) {
        SetState(Core::UI::UITaskState::initialized);
    }
    std::shared_ptr<Core::UI::UIOptions> uiOptions() const override { return options; }
    void StartTask() override { SetState(Core::UI::UITaskState::running); }
    std::string Describe() const override { return "OptionsTask"; }
    void End() { FinishAndHandOn(); }

private:
    std::shared_ptr<Core::UI::UIOptions> options;
};

class MainControllerTest : public ::testing::Test {
protected:
    static void SetUpTestSuite() {
        Platform::LogCapture quiet;
        Core::Constants::Initialize();
        Model::GameData::DesignTables::Init();
    }
    static void TearDownTestSuite() { Platform::Resources::ResetSearchPath(); }

    void SetUp() override {
        Platform::FrameLoop::Reset();
        Interacts::Clear();
        TestSupport::AddStandInTemplates();
        folder = std::filesystem::temp_directory_path() /
                 ("hotel-main-" + std::to_string(::getpid()) + "-" +
                  ::testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::create_directories(folder);
        Platform::DataFolder::SetPath(folder.string());
        root = Platform::LifetimeScope::CreateRoot();
        scope = root->CreateChild(&Core::AppLifetime::AppLifetimeScope::Install);
        app = scope->Resolve<Core::App>();
        scope->Resolve<Core::AppLifetime::AppProxy>()->SetApp(app.get());
        player = std::make_shared<Model::Players::Player>("p");
        player->progress.hotels.AdmUnlockHotel(2);
        app->playerProxy->SetPlayer(player);
        app->appRoutines = routines;
        // As automated runs start: the new player's first run is not the tutorial's.
        app->tutorialModule->setAutoStartEnabled(false);
    }
    void TearDown() override {
        scope->Dispose();
        root->Dispose();
        Platform::FrameLoop::Reset();
        Platform::Time::SetTimeScale(1);
        Platform::DataFolder::ResetPath();
        Platform::Files::WriteQueue::Shared().WaitAll();
        std::filesystem::remove_all(folder);
    }

    static void Pump(int frames) {
        for (int i = 0; i < frames; ++i) Platform::FrameLoop::RunFrame(frame);
    }
    static void PumpUntilDone(const Platform::Task<void>& task) {
        for (int i = 0; i < 600 && !task.IsCompleted(); ++i) Pump(1);
    }

    // Hotel 1 loaded as the start-up loads it and the controller made on it.
    Core::MainImpl& Loaded() {
        auto load = World::HotelSceneLoader::LoadHotelById(1, HotelSceneSwitchContext::playerSwitch);
        PumpUntilDone(load);
        EXPECT_TRUE(load.IsCompletedSuccessfully());
        main = std::static_pointer_cast<Core::MainImpl>(scope->Resolve<Core::Main>());
        return *main;
    }
    // Then started on it.
    Core::MainImpl& Start() {
        Loaded();
        auto start = main->StartApp([this] { ++hides; });
        EXPECT_TRUE(start.IsCompletedSuccessfully()) << (start.IsFaulted() ? "faulted" : "pending");
        return *main;
    }

    std::filesystem::path folder;
    std::shared_ptr<Platform::LifetimeScope> root, scope;
    std::shared_ptr<Core::App> app;
    std::shared_ptr<Model::Players::Player> player;
    std::shared_ptr<RecordingRoutines> routines = std::make_shared<RecordingRoutines>();
    std::shared_ptr<Core::MainImpl> main;
    int hides = 0;
};

TEST_F(MainControllerTest, TheStartSetsUpTheHotelViewHidesTheLoadingScreenAndRunsTheRoutinesOnce) {
    auto& controller = Start();
    EXPECT_EQ(controller.sceneObject().name(), "Main");
    // The hotel view phase: the hotel and its view, no level.
    EXPECT_TRUE(controller.hasHotel());
    EXPECT_TRUE(controller.hasHotelViewScreen());
    EXPECT_EQ(controller.game(), nullptr);
    EXPECT_EQ(controller.hotelGameScreen(), nullptr);
    EXPECT_FALSE(controller.pause());
    EXPECT_EQ(hides, 1);
    EXPECT_TRUE(Interacts::IsEnabled(InteractContext::global));
    EXPECT_EQ(routines->runs, std::vector<AppRoutinesContext>{AppRoutinesContext::appStarted});
    EXPECT_EQ(routines->periodicStops, 1);
    EXPECT_EQ(player->progress.hotels.currentHotelId, 1);
    // Its object survives the hotel's scene loads; disposing the scope takes it.
    Platform::Ref<Platform::GameObject> object = &controller.sceneObject();
    main.reset();
    scope->Dispose();
    Pump(1);
    EXPECT_EQ(object, nullptr);
}

// The start-up sets the hotel up a frame ahead, under the loading screen: the start then
// opens the view on it instead of setting it up again (its characters twice would fail
// the start).
TEST_F(MainControllerTest, AHotelSetUpAheadIsSetUpOnceAndTheStartOpensItsView) {
    auto& controller = Loaded();
    controller.PrepareHotel();
    controller.PrepareHotel();
    const auto& hotel = World::Hotel::Hotels::HotelObj::GetHotel();
    EXPECT_NE(hotel.zev(), nullptr);
    EXPECT_FALSE(controller.hasHotelViewScreen());
    EXPECT_EQ(hides, 0);
    EXPECT_TRUE(Interacts::IsEnabled(InteractContext::global));
    auto start = controller.StartApp([this] { ++hides; });
    ASSERT_TRUE(start.IsCompletedSuccessfully()) << (start.IsFaulted() ? "faulted" : "pending");
    EXPECT_TRUE(controller.hasHotelViewScreen());
    EXPECT_EQ(hides, 1);
}

// A scene of another hotel than the player's is left to the start, which makes it the
// current hotel before setting it up.
TEST_F(MainControllerTest, AHotelOtherThanThePlayersIsNotSetUpAhead) {
    player->progress.hotels.currentHotelId = 2;
    auto& controller = Loaded();
    controller.PrepareHotel();
    const auto& hotel = World::Hotel::Hotels::HotelObj::GetHotel();
    EXPECT_EQ(hotel.zev(), nullptr);
    auto start = controller.StartApp([this] { ++hides; });
    ASSERT_TRUE(start.IsCompletedSuccessfully()) << (start.IsFaulted() ? "faulted" : "pending");
    EXPECT_NE(hotel.zev(), nullptr);
    EXPECT_EQ(player->progress.hotels.currentHotelId, 1);
}

TEST_F(MainControllerTest, TheScopeMayEndAfterTheFrameLoopHasTakenTheControllersObject) {
    Start();
    main.reset();
    Platform::FrameLoop::Reset();  // the program's end destroys every object first
    scope->Dispose();
    SUCCEED();
}

// The screens' and level popups' hooks call into the app they were installed for: a
// later app in the same process (a level's own, in a test) found them still there.
TEST_F(MainControllerTest, TheHooksTheStartInstalledAreTakenBackWhenTheControllerEnds) {
    Start();
    EXPECT_TRUE(View::Screen::HudHooks::Installed().isLessonRunning);
    EXPECT_TRUE(View::Popups::LevelPopupHooks::Get().createBankPopup);
    main.reset();
    Platform::FrameLoop::Reset();
    scope->Dispose();
    EXPECT_FALSE(View::Screen::HudHooks::Installed().isLessonRunning);
    EXPECT_FALSE(View::Popups::LevelPopupHooks::Get().createBankPopup);
}

TEST_F(MainControllerTest, AHotelThatCannotBeSetUpEndsTheStartWithItsErrorAndGivesTheInputBack) {
    // No hotel scene is loaded: the set-up fails on the missing root.
    main = std::static_pointer_cast<Core::MainImpl>(scope->Resolve<Core::Main>());
    Platform::LogCapture log;
    auto start = main->StartApp([this] { ++hides; });
    ASSERT_TRUE(start.IsFaulted());
    try {
        start.GetResult();
        FAIL();
    } catch (const std::exception& e) {
        EXPECT_NE(std::string(e.what()).find("No HotelObj present"), std::string::npos);
    }
    EXPECT_TRUE(Interacts::IsEnabled(InteractContext::global));
    EXPECT_TRUE(routines->runs.empty());
}

TEST_F(MainControllerTest, TheHudFlagsFollowTheOptionsOfTheTaskInFrontAndAreAllOnAtTheEndOfTheQueue) {
    Start();
    struct Case {
        const char* name;
        std::shared_ptr<Core::UI::UIOptions> options;
        bool gems, coins, taskManager;
    };
    auto options = [](bool hide, bool gems, bool coins) {
        return std::make_shared<Core::UI::UIOptions>(Core::UI::UIOptions{hide, gems, coins});
    };
    const std::vector<Case> cases{
        {"hides the HUD", options(true, false, false), true, true, false},
        {"hides it and the gems pane", options(true, true, false), false, true, false},
        {"hides it and the coins pane", options(true, false, true), true, false, false},
        {"keeps the HUD, panes asked off", options(false, true, true), true, true, true},
        {"no options: the defaults hide", nullptr, true, true, false},
    };
    auto& flags = *app->appFlags;
    int notified = 0;
    auto watch = flags.uiVisibleForTaskManager.Subscribe([&](bool) { ++notified; });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto task = std::make_shared<OptionsTask>(c.options);
        notified = 0;
        main->taskManager().Enqueue(task);
        EXPECT_EQ(flags.uiVisibleGemsPane.Value(), c.gems);
        EXPECT_EQ(flags.uiVisibleCoinsPane.Value(), c.coins);
        EXPECT_EQ(flags.uiVisibleForTaskManager.Value(), c.taskManager);
        EXPECT_EQ(notified, 1);  // told even when the value stays
        task->End();
        EXPECT_TRUE(flags.uiVisibleGemsPane.Value());
        EXPECT_TRUE(flags.uiVisibleCoinsPane.Value());
        EXPECT_TRUE(flags.uiVisibleForTaskManager.Value());
    }
    // The switch to the next waiting task takes that task's options.
    auto first = std::make_shared<OptionsTask>(options(false, false, false));
    auto second = std::make_shared<OptionsTask>(options(true, true, false));
    main->taskManager().Enqueue(first);
    main->taskManager().Enqueue(second);
    EXPECT_TRUE(flags.uiVisibleForTaskManager.Value());
    first->End();
    EXPECT_FALSE(flags.uiVisibleForTaskManager.Value());
    EXPECT_FALSE(flags.uiVisibleGemsPane.Value());
    second->End();
    EXPECT_TRUE(flags.uiVisibleGemsPane.Value());
}

TEST_F(MainControllerTest, WithoutTheFocusScaledTimeStandsStillAndTheFocusBackRunsItAtFullSpeed) {
    auto& controller = Start();
    std::vector<bool> heard;
    auto focusEvents = GameEvents<ApplicationFocusEvent>::Add([&](const ApplicationFocusEvent& e) { heard.push_back(e.isFocused); });
    Platform::Time::SetTimeScale(0.5f);  // someone else's scale
    auto wait = controller.WaitForSecondsTask(0.25f);
    Platform::FrameLoop::SetApplicationFocus(false);
    EXPECT_FALSE(controller.appFocus());
    EXPECT_EQ(Platform::Time::timeScale(), 0.0f);
    Pump(120);  // two seconds of frames without the focus
    EXPECT_FALSE(wait.IsCompleted());
    Platform::FrameLoop::SetApplicationFocus(true);
    EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
    Pump(20);
    EXPECT_TRUE(wait.IsCompleted());
    EXPECT_EQ(heard, (std::vector<bool>{false, true}));
    // A pause leaves the scale alone.
    Platform::FrameLoop::SetApplicationPaused(true);
    EXPECT_TRUE(controller.appPause());
    EXPECT_EQ(Platform::Time::timeScale(), 1.0f);
    GameEvents<ApplicationFocusEvent>::Remove(focusEvents);
}

TEST_F(MainControllerTest, TheTutorialsSpeechShowsOnTheCharacterNamedAndOnNobodyAbsent) {
    Start();
    struct Case {
        CharacterSayEvent::Character character;
        size_t clouds;  // after this line
    };
    // No guest walks in the hotel view: the guest's line shows nowhere and fails nothing.
    const std::vector<Case> cases{{CharacterSayEvent::Character::guest, 0},
                                  {CharacterSayEvent::Character::zev, 1},
                                  {CharacterSayEvent::Character::zidudi, 2}};
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.character));
        CharacterSayEvent::Fire(c.character, "Hello", 2.0f);
        EXPECT_EQ(Platform::SceneManager::FindObjectsOfType<View::SceneUI::Clouds::SayCloud>(true).size(), c.clouds);
    }
}

TEST_F(MainControllerTest, ASwitchReloadsTheHotelWithoutAHotelOrViewWhileLoadingAndRunsTheRoutinesForItsCause) {
    auto& controller = Start();
    std::vector<std::string> seen;  // what a reader of the controller sees at each event
    auto started = GameEvents<HotelSceneLoadingStartedEvent>::Add([&](const auto&) { seen.push_back("started"); });
    auto finished = GameEvents<HotelSceneLoadingFinishedEvent>::Add([&](const auto&) {
        seen.push_back(std::string("finished") + (controller.hasHotel() ? " hotel" : "") +
                       (controller.hasHotelViewScreen() ? " view" : ""));
    });
    // Started inside a frame, as a tap starts it: the scene goes when the frame ends.
    Platform::Task<void> switched, refused;
    std::vector<bool> whileLoading;  // hotel, hotel view, level
    auto tap = [&]() -> Platform::Task<void> {
        co_await Platform::NextFrame();
        switched = controller.SwitchHotel(2, Core::SwitchHotelContext::myHotels);
        whileLoading = {controller.hasHotel() || controller.hotel(), controller.hasHotelViewScreen(),
                        controller.game() != nullptr};
        // A second switch meanwhile is refused at once, so its caller does not wait.
        refused = controller.SwitchHotel(3, Core::SwitchHotelContext::myHotels);
    };
    Platform::LogCapture log;
    auto tapped = tap();
    PumpUntilDone(tapped);
    EXPECT_EQ(whileLoading, (std::vector<bool>{false, false, false}));
    EXPECT_TRUE(refused.IsCanceled());
    EXPECT_TRUE(log.Contains("HotelSceneLoader is busy!"));
    PumpUntilDone(switched);
    ASSERT_TRUE(switched.IsCompletedSuccessfully());
    EXPECT_EQ(controller.hotel()->id(), 2);
    EXPECT_TRUE(controller.hasHotelViewScreen());
    EXPECT_EQ(player->progress.hotels.currentHotelId, 2);
    EXPECT_EQ(Model::Players::Player(Model::Players::PlayerFile::Read(Core::Constants::playerPath())).progress.hotels.currentHotelId, 2);
    // The controller's own handlers ran first: the hotel is set up when others hear the end.
    EXPECT_EQ(seen, (std::vector<std::string>{"started", "finished hotel view"}));
    // The hotel already shown: nothing loads and no routines run.
    auto same = controller.SwitchHotel(2, Core::SwitchHotelContext::myHotels);
    EXPECT_TRUE(same.IsCompleted());
    // From the achievement book the routines run as after an inspection.
    auto inspected = controller.SwitchHotel(1, Core::SwitchHotelContext::achievementInspect);
    PumpUntilDone(inspected);
    EXPECT_EQ(routines->runs,
              (std::vector<AppRoutinesContext>{AppRoutinesContext::appStarted, AppRoutinesContext::playerSwitchHotel,
                                               AppRoutinesContext::achievementInspectPressed}));
    GameEvents<HotelSceneLoadingStartedEvent>::Remove(started);
    GameEvents<HotelSceneLoadingFinishedEvent>::Remove(finished);
}

TEST_F(MainControllerTest, ARestartClosesEveryPopupWrapperAndQuits) {
    auto& controller = Start();
    int quits = 0;
    View::Popups::AppQuit::Set([&] { ++quits; });
    auto& popup = View::Popups::ErrorPopup::Open({});
    Platform::Ref<Platform::GameObject> wrapper = &popup.wrapper->gameObject();
    controller.RestartApp();
    Pump(1);
    EXPECT_EQ(wrapper, nullptr);
    EXPECT_EQ(quits, 1);
    // With no popup open it quits at once.
    controller.RestartApp();
    EXPECT_EQ(quits, 2);
    View::Popups::AppQuit::Set(nullptr);
}

TEST_F(MainControllerTest, TheUpgradeAnimationWaitsItsSecondsInGameModeAndTellsTheTutorialOnceTheCameraIsBack) {
    auto& controller = Start();
    auto& camera = *controller.hotel()->cam;
    std::vector<bool> gameModeAtTrigger;
    auto triggers = GameEvents<TutorialTriggerEvent>::Add(
        [&](const TutorialTriggerEvent&) { gameModeAtTrigger.push_back(camera.gameMode()); });
    const auto delivered = player->progress.hotels.GetCurrentPlayerHotel().GetActiveUpgrades();
    auto animation = controller.ApplyVisualHotelUpgrades(delivered);
    Pump(30);  // the camera's move
    EXPECT_TRUE(camera.gameMode());
    Pump(60);  // and one second
    EXPECT_FALSE(animation.IsCompleted());
    PumpUntilDone(animation);
    EXPECT_TRUE(animation.IsCompletedSuccessfully());
    EXPECT_FALSE(camera.gameMode());
    EXPECT_EQ(gameModeAtTrigger, std::vector<bool>{false});
    GameEvents<TutorialTriggerEvent>::Remove(triggers);
}

TEST_F(MainControllerTest, TheIntroHidesTheHotelViewAndTakesTheCameraForEightTenthsOfASecond) {
    auto& controller = Start();
    auto intro = controller.HotelIntroAnim();
    EXPECT_FALSE(controller.hotelViewScreen()->gameObject().activeSelf());
    Pump(45);  // 0.75 s
    EXPECT_FALSE(intro.IsCompleted());
    Pump(5);
    EXPECT_TRUE(intro.IsCompleted());
    // Hidden, not destroyed: the level start that follows replaces it.
    EXPECT_TRUE(controller.hasHotelViewScreen());
}

}  // namespace
