#pragma once
// The level road over a player with the command module, on the first hotel's scene:
// a main controller, a host and a screens-and-popups stand-in that record what the
// road does, and a routine chain that records its runs. The stand-in's popups are UI
// tasks of the real queue that wait until the test answers them; the pre-level
// popups are kept aside unstarted, for the test to press their buttons.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "common/AppRoutines.h"
#include "data/player/Player.h"
#include "data/player/hotels/PlayerHotel.h"
#include "foundation/core/log/Errors.h"
#include "foundation/engine/Interacts.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/game/GoalsStatus.h"
#include "level/runtime/game/LevelPopup.h"
#include "level/runtime/start/CustomLevelStart.h"
#include "platform/async/CompletionSource.h"
#include "platform/navigation/NavMesh.h"
#include "platform/resources/Resources.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/SceneFileLoader.h"
#include "platform/time/FrameLoop.h"
#include "platform/time/HeadlessPump.h"
#include "progress/CommandsFixture.h"
#include "progress/commands/AppAccess.h"
#include "progress/shortcuts/PlayerShortcuts.h"
#include "scene/HotelComponents.h"
#include "scene/Scenes.h"
#include "scene/hotels/HotelObj.h"
#include "shell/AppFlags.h"
#include "shell/level/LevelFlow.h"
#include "shell/level/LevelRoadUi.h"
#include "ui/framework/tasks/SimpleUITask.h"
#include "ui/framework/tasks/UITaskManager.h"
#include "ui/popups/level/StartLevelPopup.h"
#include "ui/screens/HotelGameScreen.h"
#include "ui/screens/IdleMain.h"

namespace LevelRoadTest {

using Core::AppLifetime::LevelLoseButtons;
using Core::UI::UITaskPtr;

// The queue, except that pre-level popups are kept aside and not started.
class TestTaskManager final : public Core::UI::UITaskManagerImpl {
public:
    // In the order in which they were enqueued. Nothing here empties the list, so a test that
    // starts several levels clears it itself.
    std::vector<Platform::Ref<View::Popups::StartLevelPopup>> startPopups;

    UITaskPtr Enqueue(UITaskPtr task) override {
        // The cast gives null for other tasks, which go on to the real queue. A pre-level popup is
        // returned as if it had been queued, so the caller notices no difference.
        if (auto* popup = Core::UI::TaskAs<View::Popups::StartLevelPopup>(task)) {
            startPopups.emplace_back(popup);
            return task;
        }
        return UITaskManagerImpl::Enqueue(std::move(task));
    }
};

class RecordingRoutines final : public Core::AppModule::Routines::AppRoutines {
public:
    std::vector<Core::AppModule::Routines::AppRoutinesContext> runs;
    // Counts the requests to stop the periodic update; no update runs here.
    int stops = 0;

    Platform::Task<void> RunHotelViewRoutines(Core::AppModule::Routines::AppRoutinesContext context) override {
        // Noted before the task ends, so the order of the contexts is the order of the calls.
        runs.push_back(context);
        // As the chain does when it starts.
        Core::Utils::Engine::Interacts::Enable(Core::Utils::Engine::InteractContext::global);
        co_return;
    }
    Platform::Task<void> HotelViewPeriodicallyUpdate() override { co_return; }
    void StopPeriodicallyUpdate() override { ++stops; }
    // The road is told that no chain is running, whatever runs has recorded.
    bool inRoutineChain() const override { return false; }
};

// A popup of the stand-in: a task of the queue that ends when the test answers it.
struct FakePopup {
    std::string name;
    // Empty until the queue starts the popup's task. Calling it finishes that task.
    Core::UI::SimpleUITask::Done done;
    // Filled only for the second-chance popup. It takes the answer whether the purchase was made
    // and does not end the popup.
    std::function<void(bool)> onPurchaseEnd;
    // Filled only for the lose popup, whose buttons also end it.
    LevelLoseButtons lose;
    int32_t defeatNumber = 0;
    bool ended = false;

    // Ends the popup's task (its chain goes on).
    void End() {
        // Before the task has started there is nothing to finish, and since ended stays false
        // then, a later call can still end the popup.
        if (ended || !done) return;
        ended = true;
        // The mark is set and the callback moved out before it is called, because finishing may
        // lead back into this method. Such an inner call returns at the check above.
        auto finish = std::move(done);
        finish();
    }
};

// A popup shown through the level: up until the level is left.
class ShownLevelPopup final : public Model::Game::LevelPopup {
public:
    // Nothing to start: the road needs only an object to hold, and the test presses the exit
    // button through exitFinish.
    void StartTask() override {}
    // The callback is dropped, so this popup does not report an end of its own.
    void OnEndQueue(std::function<void()>) override {}
};

class RecordingUi final : public Core::AppLifetime::LevelRoadUi {
public:
    // FakeHost appends to this same list, so view changes and popups can be compared in order.
    std::vector<std::string> calls;
    // Ended popups stay in the list. Last skips them, Count and the list's size do not.
    std::vector<std::shared_ptr<FakePopup>> popups;
    // Names are compared exactly. The hard lose popup has a name of its own, "LevelLoseHardPopup",
    // while the win screen and the pre-level popup are looked up by their plain names even when
    // the level is hard.
    std::set<std::string> failing;  // these popups cannot be made
    int errorPopups = 0;
    // Empty until the win screen is asked for, so tests wait for it to be filled. It is not reset
    // here.
    std::function<void()> winContinue;

    std::shared_ptr<FakePopup> Last(const std::string& name) const {
        // Searches from the newest back, so that after several losses the popup now open is found
        // and not one of an earlier level. A popup counts from its making, even if its task has
        // not started yet.
        for (auto it = popups.rbegin(); it != popups.rend(); ++it)
            if ((*it)->name == name && !(*it)->ended) return *it;
        return nullptr;
    }
    int Count(const std::string& name) const {
        int count = 0;
        // The comparison adds 1 or 0. Ended popups count as well, so this tells whether a popup
        // was ever made since the list was last cleared.
        for (const auto& popup : popups) count += popup->name == name;
        return count;
    }

    View::Screen::HotelGameScreen& CreateHotelGameScreen(Core::Main& main, Model::Game::Game& game) override {
        calls.push_back("game screen");
        // A real screen component on a bare object, since the road and the main controller work
        // with the screen's own type.
        auto* screen = Platform::GameObject::Create("HotelGameScreen")->AddComponent<View::Screen::HotelGameScreen>();
        screen->Init(main, game);
        return *screen;
    }
    void StartCinematicFadeIn(View::Screen::HotelGameScreen&) override { calls.push_back("cinematic fade-in"); }
    // When set, the strip stays until the test completes it: the level stays starting.
    std::shared_ptr<Platform::CompletionSource<bool>> holdBriefing;
    Platform::Task<void> ShowLevelBriefingStrip(View::Screen::HotelGameScreen&) override {
        calls.push_back("briefing strip");
        // The local copy keeps the source alive while the coroutine waits, even if the test
        // replaces or clears the member. Without a source the strip is over at once.
        if (auto hold = holdBriefing) co_await hold->task();
    }
    void ShowLoseReasons(View::Screen::HotelGameScreen&, const Model::Game::GameGoalsStatus&) override {
        calls.push_back("lose reasons shown");
    }
    void HideLoseReasons(View::Screen::HotelGameScreen&) override { calls.push_back("lose reasons hidden"); }

    Platform::Task<void> SetCameraGameMode(Core::Main&, bool gameMode, bool cinematic) override {
        // Gives, for example, "camera game cinematic" or "camera view". The cinematic part comes
        // last so that a search for the shorter text finds both.
        calls.push_back(std::string(gameMode ? "camera game" : "camera view") + (cinematic ? " cinematic" : ""));
        co_return;
    }
    void SetCameraInteractive(Core::Main&, bool) override { calls.push_back("camera interactive"); }

    View::Popups::StartLevelPopup& CreateStartLevelPopup(bool hardLevel) override {
        // Checked first, so that a popup that cannot be made leaves no trace among the calls.
        Fail("StartLevelPopup");
        calls.push_back(hardLevel ? "StartLevelHardPopup" : "StartLevelPopup");
        // The real component, so that the road can set its callbacks and a test can invoke them.
        return *Platform::GameObject::Create("StartLevelPopup")->AddComponent<View::Popups::StartLevelPopup>();
    }
    TaskPtr CreateNoLivesPopup(Core::App&) override { return Make("NoLivesPopup").second; }
    TaskPtr CreateRestrictionFailPopup(Model::Game::Game&, const Model::Game::GameGoalsStatus&,
                                       std::function<void()> onClosing) override {
        auto made = Make("RestrictionFailPopup");
        // The notice calls onClosing as it closes.
        auto popup = made.first;
        auto inner = popup->done;
        popup->done = [onClosing, inner]() {
            if (onClosing) onClosing();
            inner();
        };
        return made.second;
    }
    TaskPtr CreateGoalNotMetPopup(Core::App&, Model::Game::Game&) override { return Make("GoalNotMetPopup").second; }
    // When set, the second-chance popup is this one (the game's own, say).
    std::function<TaskPtr(Core::App&, const Model::Game::GameGoalsStatus&, std::shared_ptr<const Model::Level::LevelMeta>,
                          int32_t, std::function<void(bool)>)>
        secondChancePopup;
    TaskPtr CreateSecondChancePopup(Core::App& app, const Model::Game::GameGoalsStatus& status,
                                    std::shared_ptr<const Model::Level::LevelMeta> levelMeta, int32_t defeatNumber,
                                    std::function<void(bool)> onPurchaseEnd) override {
        // A popup supplied by the test appears only among the calls. It gets no FakePopup, so
        // Last, Count and WaitFor do not see it, and the failing set is not consulted.
        if (secondChancePopup) {
            calls.push_back("SecondChancePopup");
            return secondChancePopup(app, status, std::move(levelMeta), defeatNumber, std::move(onPurchaseEnd));
        }
        auto made = Make("SecondChancePopup");
        made.first->defeatNumber = defeatNumber;
        // Kept for the test to call. The road hears nothing about a purchase until then.
        made.first->onPurchaseEnd = std::move(onPurchaseEnd);
        return made.second;
    }
    TaskPtr CreateLevelLosePopup(Core::App&, bool hardLevel, LevelLoseButtons buttons) override {
        auto made = Make(hardLevel ? "LevelLoseHardPopup" : "LevelLosePopup");
        // A button answers, then the popup closes.
        std::weak_ptr<FakePopup> popup = made.first;
        auto closing = [popup](std::function<void()> answer) {
            return [popup, answer]() {
                // The answer goes out before the task ends, so the road already knows the choice
                // when its wait is over. A second press sends the answer again, but End then does
                // nothing.
                if (answer) answer();
                if (auto shown = popup.lock()) shown->End();
            };
        };
        // Given by position: close, upgrades, retry. Swapping two would leave the code compiling
        // and connect the wrong buttons.
        made.first->lose = {closing(buttons.onClose), closing(buttons.onUpgrades), closing(buttons.onRetry)};
        return made.second;
    }
    std::shared_ptr<Model::Game::LevelPopup> CreateGameExitPopup(Core::Main&, std::function<void()> onFinishLevel) override {
        Fail("GameExitPopup");
        calls.push_back("GameExitPopup");
        // Calling this from a test is the press on the popup's exit button.
        exitFinish = std::move(onFinishLevel);
        return std::make_shared<ShownLevelPopup>();
    }
    std::shared_ptr<Model::Game::LevelPopup> CreateBuyBoosterPopup(Core::App&, Model::Players::PlayerItemId,
                                                                  const char*, std::function<void()>) override {
        // No booster popup can be shown here, and the request is not recorded.
        return nullptr;
    }
    Platform::Task<void> OpenUpgradesPopup(Core::App&) override {
        calls.push_back("upgrades popup");
        co_return;
    }
    void ShowErrorPopup() override {
        calls.push_back("ErrorPopup");
        ++errorPopups;
    }
    Platform::Task<void> ShowLevelWinScreen(Core::App&, bool hardLevel, std::function<void()> onContinue) override {
        // This is a coroutine, so the exception ends up in the returned task and is met when that
        // task is awaited. The popup methods throw straight at their caller instead.
        Fail("LevelWinScreen");
        calls.push_back(hardLevel ? "LevelWinHardScreen" : "LevelWinScreen");
        // The task ends at once while the screen counts as open; the road goes on only when the
        // test calls this.
        winContinue = std::move(onContinue);
        co_return;
    }
    void CloseLevelWinScreen(bool fadeOut) override { calls.push_back(fadeOut ? "win screen faded" : "win screen closed"); }

    std::function<void()> exitFinish;

private:
    void Fail(const std::string& name) const {
        // Throws the kind of error a missing popup template would give, so a test can break one
        // popup by its name.
        if (failing.contains(name)) throw Core::Utils::GameError("Template resource not found: \"Popups/" + name + "\"");
    }
    std::pair<std::shared_ptr<FakePopup>, TaskPtr> Make(const std::string& name) {
        // Comes before anything is recorded, so a failed popup is missing from both popups and
        // calls.
        Fail(name);
        auto popup = std::make_shared<FakePopup>();
        popup->name = name;
        popups.push_back(popup);
        calls.push_back(name);
        // The work only stores the callback and returns. The task therefore stays open in the
        // queue, holding up what follows it, until the callback is called.
        TaskPtr task = Core::UI::SimpleUITask::FromWork([popup](Core::UI::SimpleUITask::Done done) {
            popup->done = std::move(done);
        });
        return {popup, task};
    }
};

class FakeMain final : public View::Screen::IdleMain {
public:
    FakeMain(Core::App& app, Core::UI::UITaskManager& tasks) : app_(app), tasks(tasks) {}

    // Null until SetUp fills it: the flow needs the host and the host needs this object, so the
    // pointer can only be set last. The methods below use it without a check.
    Core::AppLifetime::LevelFlow* flow = nullptr;
    bool viewShown = true;  // the host's hotel view screen

    Platform::GameObject& sceneObject() const override { return *object; }
    bool hasHotelViewScreen() const override { return viewShown; }
    Core::App& app() const override { return app_; }
    Core::UI::UITaskManager& taskManager() const override { return tasks; }
    View::Screen::HotelGameScreen* hotelGameScreen() const override { return flow->hotelGameScreen(); }
    Model::Game::Game* game() const override { return flow->game(); }
    World::Hotel::Hotels::HotelObj* hotel() const override {
        // GetHotel throws when there is no hotel, and callers here expect a null pointer instead.
        // hasHotel relies on this.
        try {
            return &World::Hotel::Hotels::HotelObj::GetHotel();
        } catch (const std::exception&) {
            return nullptr;
        }
    }
    bool hasHotel() const override { return hotel() != nullptr; }
    // Without a level the answer is false, so nothing counts as paused in the hotel view.
    bool pause() const override { return game() && game()->pause(); }
    Platform::GameObject& appModuleListenersHolder() const override { return *object; }
    // From here on the requests go to the flow unchanged, so a popup or screen that asks the main
    // controller for a level reaches the flow under test.
    void StartButtonClicked() override { flow->StartButtonClicked(); }
    View::Popups::StartLevelPopup& CreateStartLevelPopup(View::Popups::StartLevelCause cause,
                                                         std::function<void()> onCancel, bool openAfterLose) override {
        return flow->CreateStartLevelPopup(cause, std::move(onCancel), openAfterLose);
    }
    void ShowStartLevelPopup(View::Popups::StartLevelCause cause, std::function<void()> onCancel,
                             bool openAfterLose) override {
        flow->ShowStartLevelPopup(cause, std::move(onCancel), openAfterLose);
    }
    Platform::Task<void> StartCurrentLevelWithEvent(std::optional<Model::Game::ActiveBoosters> boosters) override {
        return flow->StartCurrentLevelWithEvent(boosters);
    }
    Platform::Task<void> StartPlayerLevel(Core::PlayerLevelStart start) override {
        return flow->StartPlayerLevel(std::move(start));
    }
    Platform::Task<void> StartPlayerLevel2(Core::PlayerLevelStart start,
                                           std::optional<Model::Level::CustomLevelStart> overrideStart) override {
        return flow->StartPlayerLevel2(std::move(start), std::move(overrideStart));
    }
    void ShowStartCustomLevelPopup(const Model::Level::CustomLevelStart& start) override {
        flow->ShowStartCustomLevelPopup(start);
    }
    Platform::Task<void> StartCustomLevel(Model::Level::CustomLevelStart start) override {
        return flow->StartCustomLevel(std::move(start));
    }
    void AskExitLevel() override { flow->AskExitLevel(); }
    void LevelWin() override { flow->LevelWin(); }
    void LevelLoseButMayRecover() override { flow->LevelLoseButMayRecover(); }
    void ScenarioCreationFailed() override { flow->ScenarioCreationFailed(); }
    Platform::Task<void> AdmFinishLevelAndExitToViewScreen() override {
        return flow->AdmFinishLevelAndExitToViewScreen();
    }

    // Made together with this object but not released by it; the fixture's TearDown destroys it.
    Platform::GameObject* object = Platform::GameObject::Create("Main");

private:
    Core::App& app_;
    Core::UI::UITaskManager& tasks;
};

class FakeHost final : public Core::AppLifetime::LevelFlowHost {
public:
    // The list lives inside RecordingUi, so the reference holds only as long as the flow that took
    // over that object.
    FakeHost(FakeMain& main, std::vector<std::string>& calls) : main_(main), calls(calls) {}
    Core::Main& main() override { return main_; }
    void CloseHotelViewScreen() override {
        calls.push_back("view closed");
        // The main controller reports this flag as hasHotelViewScreen, so the road sees the effect
        // of its own request.
        main_.viewShown = false;
    }
    void OpenHotelViewScreen() override {
        calls.push_back("view opened");
        main_.viewShown = true;
    }

private:
    FakeMain& main_;
    std::vector<std::string>& calls;
};

class LevelRoadTest : public ProgressTest::CommandsTest {
protected:
    void SetUp() override {
        CommandsTest::SetUp();
        app.appRoutines = routines;
        app.appFlags = std::make_shared<Core::AppModule::AppFlags>(std::make_shared<Core::AppModule::Tutorial::TutorAppFlags>());
        LoadHotel(1);
        auto recording = std::make_unique<RecordingUi>();
        // The plain pointer has to be taken before the object is moved into the flow; the host
        // needs it on the next line.
        ui = recording.get();
        host = std::make_unique<FakeHost>(main, ui->calls);
        flow = std::make_unique<Core::AppLifetime::LevelFlow>(*host, std::move(recording));
        main.flow = flow.get();
        // The interaction locks are global. Clearing them last drops whatever the base fixture or
        // the loading of the hotel left behind, and TearDown clears them again for the next test.
        Core::Utils::Engine::Interacts::Clear();
    }
    void TearDown() override {
        // The flow goes first, while the scene, the main object and the frame loop it works with
        // still exist. The frame after it lets destructions that wait for a frame's end take
        // place.
        flow.reset();
        pump.Frames(1);
        for (Platform::GameObject* root : built) Platform::GameObject::DestroyImmediate(root);
        Platform::GameObject::DestroyImmediate(main.object);
        Platform::FrameLoop::Reset();
        Core::Utils::Engine::Interacts::Clear();
        CommandsTest::TearDown();
    }

    void LoadHotel(int hotelId) {
        const auto file = Platform::Resources::Find(World::Hotel::Scenes::ScenePath(hotelId));
        // A failure here leaves LoadHotel only; SetUp goes on without a hotel.
        ASSERT_TRUE(file);
        const Platform::SceneFile scene = Platform::SceneFile::Load(*file);
        Platform::ComponentRegistry registry;
        // The component types must be known to the registry before the scene is built from them.
        World::Hotel::RegisterHotelSceneComponents(registry);
        // The roots are kept because TearDown has to destroy them one by one.
        built = Platform::SceneFileLoader(registry).Build(scene);
        // Can be found only after the scene is built. The hotel is then initialised before its
        // characters are spawned.
        auto& hotel = World::Hotel::Hotels::HotelObj::GetHotel();
        hotel.InitHotel();
        hotel.SpawnMainChars(app);
    }

    // The player stands before that level of the first hotel, with that many lives.
    void PlayerAt(int32_t level, int32_t lives = 5) {
        player->progress.hotels.currentHotelId = 1;
        player->progress.hotels.Get(1).level = level;
        SetLives(lives);
    }
    void SetLives(int32_t lives) {
        auto context = Core::Commands::ShortcutsOf(app).LivesContextNow();
        // Fills up first and then takes lives away one at a time, so a number above the maximum
        // simply gives the maximum.
        context.SetMaxLives();
        player->lives.extraLives = 0;
        while (context.GetCurrentLives() > lives) context.RemoveOneLife();
    }
    // Asks for a new context each time, so the number reflects lives spent since the last call.
    int32_t Lives() { return Core::Commands::ShortcutsOf(app).LivesContextNow().GetCurrentLives(); }

    // Frames until the condition holds; false after a minute of level time.
    bool RunUntil(const std::function<bool()>& condition) { return pump.RunUntil(condition, 600); }
    // False while a level is still starting and again once it is over, not only when there is
    // none.
    bool Running() const { return flow->game() && flow->game()->isPlaying(); }

    // Starts the level as the play button does, below the pre-level popup, and waits
    // until it plays.
    void StartFromPlayButton() {
        flow->StartButtonClicked();
        ASSERT_TRUE(RunUntil([this]() { return Running(); }));
    }
    void Lose() {
        ASSERT_TRUE(flow->game());
        // Forces the result whatever the state of the goals. The notices and popups that follow
        // need frames, so callers wait for them.
        flow->game()->over.SetAdmGameLose();
    }
    void Win() {
        ASSERT_TRUE(flow->game());
        flow->game()->over.SetAdmGameWin();
    }
    std::shared_ptr<FakePopup> WaitFor(const std::string& name) {
        std::shared_ptr<FakePopup> found;
        // The result of the wait is not needed: found stays null if 600 frames of 0.1 seconds, one
        // minute, pass without the popup. Callers have to check for null.
        RunUntil([&]() { return (found = ui->Last(name)) != nullptr; });
        return found;
    }

    std::shared_ptr<RecordingRoutines> routines = std::make_shared<RecordingRoutines>();
    // Must stand before main, which is constructed with a reference to it.
    TestTaskManager tasks;
    FakeMain main{app, tasks};
    RecordingUi* ui = nullptr;
    std::unique_ptr<FakeHost> host;
    // Declared after the host it refers to, so it is also destroyed before it.
    std::unique_ptr<Core::AppLifetime::LevelFlow> flow;
    std::vector<Platform::GameObject*> built;
    // Each frame advances time by 0.1 seconds, so ten frames make one second.
    Platform::HeadlessPump pump{0.1f};
};

}  // namespace LevelRoadTest
