/*
 * Checks the level's clock: pausing, ticking, running out of time, and waits measured in level
 * time. Two sources can hold the pause, the tutorial and the level itself, and the level counts as
 * paused while either does. A fixture records the announced pause changes and a popup closed by
 * hand keeps a level paused for as long as a test needs. Frames are pumped explicitly, one tick to
 * a frame while the level runs, so the expected tick counts are exact.
 */
#include <gtest/gtest.h>

#include <vector>

#include "foundation/engine/TweenKeeper.h"
#include "foundation/events/EventsLevel.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"
#include "level/runtime/LevelFixture.h"
#include "level/runtime/game/Extensions.h"
#include "level/runtime/game/LevelPopup.h"
#include "platform/tween/Tween.h"
#include "platform/tween/TweenManager.h"

using Model::Game::GameExtensions;
using Model::Game::GameState;
using namespace Model::GameEvents;

namespace {

class GameTimeTest : public LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        // The handler captures this fixture, while the subscription belongs to the event type and
        // not to the fixture. It therefore has to be removed in TearDown, or a later test's event
        // would write into a destroyed list.
        id = GameEvents<Events::PauseGameEvent>::Add([this](const Events::PauseGameEvent& ev) { pauses.push_back(ev.pause); });
    }
    void TearDown() override {
        GameEvents<Events::PauseGameEvent>::Remove(id);
        LevelTest::TearDown();
    }

    std::vector<bool> pauses;
    GameEvents<Events::PauseGameEvent>::HandlerId id = 0;
};

// Keeps the closing action instead of running it, so the test decides when the popup leaves its
// queue. The action is empty until the level has shown the popup, and calling it before that would
// throw.
class ManualPopup final : public Model::Game::LevelPopup {
public:
    void StartTask() override { started = true; }
    void OnEndQueue(std::function<void()> action) override { end = std::move(action); }
    bool started = false;
    std::function<void()> end;
};

}  // namespace

TEST_F(GameTimeTest, ThePauseIsAnnouncedOnlyWhenTheCombinedFlagFlips) {
    Start(Plans({Plan(1, 0)}));
    auto& time = game->time;
    time.SetTutorialPause(true);
    time.SetPause(true);       // already paused by the tutorial
    time.SetTutorialPause(false);  // the internal pause still holds
    time.SetPause(true);       // again, nothing
    // Four calls give one announcement: the flag rises with the tutorial's pause, and when that
    // ends the internal pause still holds it.
    EXPECT_EQ(pauses, (std::vector<bool>{true}));
    time.SetPause(false);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
    // The tutorial's overlay events reach the level's tutorial pause.
    GameEvents<Events::TutorialOverlayEnterEvent>::Fire(Events::TutorialOverlayEnterEvent(nullptr));
    EXPECT_TRUE(game->pause());
    GameEvents<Events::TutorialOverlayExitEvent>::Fire(Events::TutorialOverlayExitEvent(nullptr));
    EXPECT_FALSE(game->pause());
    EXPECT_EQ(pauses.size(), 4u);
}

TEST_F(GameTimeTest, APopupShownThroughTheLevelPausesItUntilItLeavesItsQueue) {
    Start(Plans({Plan(1, 0)}));
    auto popup = std::make_shared<ManualPopup>();
    game->time.SetTutorialPause(true);
    // Forgets the tutorial's own announcement, so that an empty list below means the popup added
    // none.
    pauses.clear();
    game->ShowPopup(popup);
    EXPECT_TRUE(popup->started);
    EXPECT_TRUE(game->time.internalPause);
    EXPECT_TRUE(pauses.empty());  // the tutorial already held the pause
    popup->end();
    EXPECT_FALSE(game->time.internalPause);
    EXPECT_TRUE(game->pause());  // until the tutorial lets go
    EXPECT_TRUE(pauses.empty());

    game->time.SetTutorialPause(false);
    pauses.clear();
    auto second = std::make_shared<ManualPopup>();
    game->ShowPopup(second);
    EXPECT_EQ(pauses, (std::vector<bool>{true}));
    pump.Frames(5);
    EXPECT_EQ(game->ticks(), 0);  // a paused level runs no tick
    second->end();
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));
}

TEST_F(GameTimeTest, ThePauseStopsTheTweensOfTheHotel) {
    Start(Plans({Plan(1, 0)}));
    float value = 0;
    // Ten seconds is long enough for the tween to be still running at both checks.
    Platform::Tween tween = Platform::TweenManager::Main().FromTo(0.0f, 1.0f, 10.0f, [&value](float v) { value = v; });
    // The tween is registered under the hotel's object, and that is how the level's pause finds
    // it.
    Core::Utils::Engine::TweenKeeper::Add(game->hotel->gameObject(), tween);
    game->time.SetPause(true);
    EXPECT_EQ(tween.TimeScale(), 0.0f);
    game->time.SetPause(false);
    EXPECT_EQ(tween.TimeScale(), 1.0f);
}

TEST_F(GameTimeTest, WithTheTutorialsTimerOffTicksGoOnButTheTimeStands) {
    Start(Plans({Plan(1, 0)}));
    main.tutorialSwitches.disableGameTimer = true;
    const float left = game->time.levelTimeLeft;
    int ticks = 0;
    const auto tickId = GameEvents<Events::GameTickEvent>::Add([&](const auto&) { ++ticks; });
    // Three ticks would normally take 0.3 seconds from the clock. The unchanged value shows that
    // the switch stops only the countdown, while ticks and their events go on.
    pump.Frames(3);
    GameEvents<Events::GameTickEvent>::Remove(tickId);
    EXPECT_EQ(game->ticks(), 3);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(game->time.levelTimeLeft, left);
}

TEST_F(GameTimeTest, TheLastTenthOfASecondEndsTheLevelOnItsTick) {
    Start(Plans({Plan(1, 0), Plan(2, 900)}));
    game->time.levelTimeLeft = 0.05f;
    pump.Frames(1);
    EXPECT_EQ(game->time.levelTimeLeft, 0.0f);
    // The goal is unmet, so running out of time loses the level. The outcome already holds tick 1,
    // so the tick is counted before the end is reported.
    EXPECT_EQ(game->state(), GameState::losing);
    EXPECT_EQ(main.outcome->ticks, 1);
}

TEST_F(GameTimeTest, LevelWaitsStandStillWhileTheLevelIsPaused) {
    Start(Plans({Plan(1, 0)}));
    game->time.SetPause(true);
    auto seconds = GameExtensions::WaitForSecondsTask(*game, 0.25f);
    auto ticks = GameExtensions::WaitForTicksTask(*game, 2);
    // A wait of zero is complete at once, even while the level is paused.
    EXPECT_TRUE(GameExtensions::WaitForTicksTask(*game, 0).IsCompleted());
    EXPECT_TRUE(GameExtensions::WaitForSecondsTask(*game, 0).IsCompleted());
    pump.Frames(10);
    EXPECT_FALSE(seconds.IsCompleted());
    EXPECT_FALSE(ticks.IsCompleted());
    game->time.SetPause(false);
    // Two ticks finish the tick wait but bring the other one only to 0.2 of its 0.25 seconds. The
    // third tick reaches 0.3 and completes it.
    pump.Frames(2);
    EXPECT_FALSE(seconds.IsCompleted());
    EXPECT_TRUE(ticks.IsCompleted());
    pump.Frames(1);
    EXPECT_TRUE(seconds.IsCompleted());

    bool keepWaiting = true;
    // The condition is captured by reference. Clearing it ends the wait on the next tick, long
    // before the 100 seconds are over.
    auto whileTask = GameExtensions::WaitForSecondsWhile(*game, 100.0f, [&] { return keepWaiting; });
    pump.Frames(1);
    keepWaiting = false;
    pump.Frames(1);
    EXPECT_TRUE(whileTask.IsCompleted());
}
