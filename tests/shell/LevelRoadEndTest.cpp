// The end of a level: the win road, the loss road with its notices and second chance,
// every way back to the hotel view, and the popups of the road that fail.
#include <algorithm>

#include "LevelRoadFixture.h"
#include "common/MainProxy.h"
#include "platform/render/RecordingRenderBackend.h"
#include "platform/render/RenderPhase.h"
#include "shell/level/TemplateLevelRoadUi.h"
#include "shell/routines/RoutinesFlags.h"
#include "ui/screens/ScreenComponents.h"
#include "ui/popups/level/LevelPopupHooks.h"

namespace LevelRoadTest {
namespace {

using Context = Core::AppModule::Routines::AppRoutinesContext;
using Contexts = std::vector<Context>;

// Counts the lines that contain the fragment anywhere, so "camera view" also matches "camera view
// cinematic". A line counts once however often the fragment occurs in it.
int Mentions(const std::vector<std::string>& lines, const std::string& fragment) {
    return static_cast<int>(std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
        return line.find(fragment) != std::string::npos;
    }));
}

// The helpers share one pattern: start a level, drop what the start recorded, then end the level
// and count what the road did. The counts in the tests therefore hold only for what happened after
// Play.
class LevelEndTest : public LevelRoadTest {
protected:
    // The play button at that level (from level 7 on through the pre-level popup).
    void Play(int32_t level) {
        // Puts the player back on hotel 1 with the default five lives, so every case of a loop
        // starts alike whatever the case before it spent.
        PlayerAt(level);
        flow->StartButtonClicked();
        // Below level 7 nothing was set aside and the level is already starting. Otherwise the
        // popup's start button is pressed by hand, because TestTaskManager keeps the popup out of
        // the queue.
        if (!tasks.startPopups.empty()) {
            tasks.startPopups.back()->onStartLevel.Invoke({});
            tasks.startPopups.clear();
        }
        // A failed assertion leaves this helper alone, not the test body, and then the two clears
        // below are skipped as well.
        ASSERT_TRUE(RunUntil([this]() { return Running(); }));
        ui->calls.clear();
        routines->runs.clear();
    }
    // Lost to the lose popup, without notice or second chance (below level 10).
    std::shared_ptr<FakePopup> LoseToPopup() {
        // The result is null if the popup does not come up in time. From level 10 on a notice
        // would have to be ended first, so this wait would run out.
        Lose();
        return WaitFor("LevelLosePopup");
    }
    void ExpectBackInTheView(const Contexts& runs) {
        EXPECT_FALSE(flow->game());
        EXPECT_FALSE(flow->hotelGameScreen());
        // Exactly one opening: zero means that the road got stuck, two that it was walked twice.
        // The runs are compared as a whole list, so an extra routine run fails too.
        EXPECT_EQ(Mentions(ui->calls, "view opened"), 1);
        EXPECT_EQ(routines->runs, runs);
    }
};

// The two cases part after the continue button. Normally the screen closes at once, the camera
// goes to the view and the levelWin routines run. With the lesson's flag set the screen fades, and
// neither the camera nor the routines are touched.
TEST_F(LevelEndTest, AWinRecordsItOnceShowsTheWinScreenAndItsContinueGoesBackOnce) {
    struct Case {
        bool lessonKeepsTheLevel;  // the tutorial's disableExitAfterWin
    } cases[] = {{false}, {true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.lessonKeepsTheLevel);
        app.appFlags->tutorAppFlags->disableExitAfterWin = c.lessonKeepsTheLevel;
        Play(4);
        const int32_t coins = Count(Model::Players::PlayerItemId::coin1);
        // The cases share one player and one journal. Cleared here, the journal can show only this
        // win's GameWinCommand.
        log.Clear();
        flow->game()->values.coins = 40;
        Win();
        ASSERT_TRUE(RunUntil([this]() { return static_cast<bool>(ui->winContinue); }));
        EXPECT_EQ(Mentions(Journal(), "GameWinCommand"), 1);
        // The win is recorded before the button is pressed: level 4 has become 5 while the
        // finished level still stands, paused, behind the win screen.
        EXPECT_EQ(player->progress.hotels.Get(1).level, 5);
        EXPECT_GT(Count(Model::Players::PlayerItemId::coin1), coins);
        EXPECT_FALSE(flow->hotelGameScreen());
        ASSERT_TRUE(flow->game());
        EXPECT_TRUE(flow->game()->isGameOver());
        EXPECT_TRUE(flow->game()->pause());

        // A copy, so that the same button can be pressed twice whatever happens to the member in
        // between.
        auto press = ui->winContinue;
        press();
        press();  // a second press finds no level
        pump.Frames(2);
        // The list is empty in the lesson's case, which asserts that no routines ran at all.
        ExpectBackInTheView(c.lessonKeepsTheLevel ? Contexts{} : Contexts{Context::levelWin});
        EXPECT_EQ(Mentions(ui->calls, "camera view"), c.lessonKeepsTheLevel ? 0 : 1);
        EXPECT_EQ(Mentions(ui->calls, c.lessonKeepsTheLevel ? "win screen faded" : "win screen closed"), 1);
        EXPECT_EQ(Mentions(Journal(), "GameWinCommand"), 1);
        // The wait in the next case watches this member, and a leftover value would end that wait
        // before the second win has shown its screen.
        ui->winContinue = nullptr;
    }
}

TEST_F(LevelEndTest, TheWinScreenClosedWithoutItsFadeIsNotDrawnOnceMore) {
    // Its continue opens the hotel view and closes the screen in one frame; the screen's
    // destruction waits for the frame's end, and drawn until then it would show once more
    // over the new view. The won level stands paused under it, so each frame draws the same.
    app.mainProxy = std::make_shared<Core::AppLifetime::MainProxyImpl>(nullptr);
    app.mainProxy->SetMain(&main);
    View::Screen::RegisterScreenComponents();
    Play(4);
    Win();
    ASSERT_TRUE(RunUntil([this]() { return static_cast<bool>(ui->winContinue); }));
    Platform::RecordingRenderBackend recorder;
    Platform::RenderPhase::SetBackend(&recorder);
    pump.Frames(1);
    // The baseline: how much one frame of the paused level draws. The screen must raise this
    // number and its closing must restore it.
    const std::size_t level = recorder.last.size();
    Core::AppLifetime::TemplateLevelRoadUi gameUi;
    Platform::Task<void> shown = gameUi.ShowLevelWinScreen(app, false, [] {});
    pump.Frames(10);  // its pop-in
    ASSERT_FALSE(shown.IsFaulted());
    EXPECT_GT(recorder.last.size(), level) << "the screen is drawn over the level";
    // Closed without a fade, then checked after a single frame. More frames would let the delayed
    // destruction finish and hide the very thing tested.
    gameUi.CloseLevelWinScreen(false);
    pump.Frames(1);
    EXPECT_EQ(recorder.last.size(), level);
    // The recorder is a local, so the global backend pointer has to be dropped before it goes out
    // of scope.
    Platform::RenderPhase::SetBackend(nullptr);
    app.mainProxy = nullptr;
}

// A failed restriction shows its notice even during a lesson, while an unmet goal shows none then.
// The second chance needs level 10 and no running lesson.
TEST_F(LevelEndTest, ALossShowsItsNoticeAndTheSecondChanceOnlyWhereTheyBelong) {
    struct Case {
        const char* name;
        int32_t level;
        bool restrictionFailed;
        const char* notice;  // none: straight to the game-over animation
        bool secondChance;
        // The default lets the rows without a lesson leave this value out.
        bool lessonRunning = false;
    } cases[] = {
        {"below the second chance", 5, false, nullptr, false},
        {"goal not met", 10, false, "GoalNotMetPopup", true},
        {"restriction failed", 10, true, "RestrictionFailPopup", true},
        {"a lesson runs", 10, false, nullptr, false, true},
        {"a lesson runs and a restriction failed", 10, true, "RestrictionFailPopup", false, true},
    };
    auto& hooks = View::Popups::LevelPopupHooks::Get();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The hook belongs to a global object and refers to the loop's current case. It is
        // replaced on each turn and must be cleared after the loop, or it would outlive the case
        // it reads.
        hooks.isTutorialBusy = [&c]() { return c.lessonRunning; };
        Play(c.level);
        log.Clear();
        // Play leaves this list alone, and the size check below counts ended popups too.
        ui->popups.clear();
        // The restriction fails through the level's own values here, not through the forced loss,
        // so that the road has a failed restriction to report.
        if (c.restrictionFailed) flow->game()->values.noExpireFails = 1;
        else Lose();
        if (c.notice) {
            auto notice = WaitFor(c.notice);
            ASSERT_TRUE(notice);
            EXPECT_EQ(Mentions(ui->calls, "lose reasons shown"), 1);
            EXPECT_TRUE(flow->game()->pause());
            notice->End();
        }
        if (c.secondChance) {
            auto offer = WaitFor("SecondChancePopup");
            ASSERT_TRUE(offer);
            EXPECT_EQ(offer->defeatNumber, 1);
            // The answer comes before the end: false says that nothing was bought, and the road
            // goes on to the lose popup.
            offer->onPurchaseEnd(false);
            offer->End();
        } else {
            // Looks only at this moment. An offer made later would still be caught by the size
            // check below.
            EXPECT_EQ(ui->Count("SecondChancePopup"), 0);
        }
        EXPECT_EQ(Mentions(Journal(), "GameLoseCommand"), 0);  // not before the lose animation
        auto losePopup = WaitFor("LevelLosePopup");
        ASSERT_TRUE(losePopup);
        EXPECT_EQ(Mentions(Journal(), "GameLoseCommand"), 1);
        // For "goal not met" this is 1 + 1 + 1 = 3 popups, for "below the second chance" 0 + 0 + 1
        // = 1.
        EXPECT_EQ(ui->popups.size(), (c.notice ? 1u : 0u) + (c.secondChance ? 1u : 0u) + 1u);
        EXPECT_EQ(Mentions(ui->calls, "lose reasons shown"), c.notice ? 1 : 0);
        losePopup->lose.onClose();
        losePopup->lose.onClose();
        pump.Frames(2);
        ExpectBackInTheView({Context::levelLose});
        EXPECT_EQ(Mentions(Journal(), "GameLoseCommand"), 1);
    }
    hooks.isTutorialBusy = nullptr;
}

TEST_F(LevelEndTest, EveryWayOutOfALevelReturnsToTheViewAsItsButtonAsks) {
    enum class Way { close, upgrades, exitPopup, admFinish, retry };
    struct Case {
        const char* name;
        Way way;
        const char* camera;  // what the camera is told
        bool upgradesPopup;
        Contexts runs;
    } cases[] = {
        {"lose popup: close", Way::close, "camera view", false, {Context::levelLose}},
        {"lose popup: upgrades", Way::upgrades, "camera view", true, {Context::levelLose}},
        {"the pause popup's exit", Way::exitPopup, "camera view", false, {Context::levelLose}},
        {"the admin finish", Way::admFinish, "camera view", false, {Context::levelLose}},
        {"lose popup: retry restarts the level at once", Way::retry, "camera interactive", false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(5);
        // Refers to the level that was lost. After a retry flow->game() may already be the next
        // level, so only this reference can show that the old one is gone.
        Platform::Ref<Model::Game::Game> played = flow->game();
        // Read after the start has taken its life: five become four here, and a retry makes them
        // three.
        const int32_t lives = Lives();
        switch (c.way) {
        case Way::close: LoseToPopup()->lose.onClose(); break;
        case Way::upgrades:
            app.routinesFlags = std::make_shared<Core::AppModule::Routines::RoutinesFlags>();
            LoseToPopup()->lose.onUpgrades();
            // The routines after the loss do not open the upgrades popup again.
            EXPECT_TRUE(app.routinesFlags->openUpgradesPopupSkipNextTime);
            break;
        case Way::exitPopup:
            // The request must create the exit popup within this call, since that is what fills
            // exitFinish for the next line.
            flow->AskExitLevel();
            ui->exitFinish();
            break;
        case Way::admFinish: flow->AdmFinishLevelAndExitToViewScreen().Forget(); break;
        case Way::retry: LoseToPopup()->lose.onRetry(); break;
        }
        pump.Frames(2);
        EXPECT_FALSE(played);
        EXPECT_EQ(Mentions(ui->calls, "view opened"), 1);
        EXPECT_EQ(Mentions(ui->calls, c.camera), 1);
        EXPECT_EQ(Mentions(ui->calls, "upgrades popup"), c.upgradesPopup ? 1 : 0);
        EXPECT_EQ(routines->runs, c.runs);
        // Only the retry row expects no routines, so the empty list tells it apart.
        const bool restarted = c.runs.empty();
        if (restarted) {
            // The next level starts without the pre-level popup, for one more life.
            ASSERT_TRUE(RunUntil([this]() { return Running(); }));
            EXPECT_TRUE(tasks.startPopups.empty());
            EXPECT_EQ(Lives(), lives - 1);
            EXPECT_TRUE(Core::Utils::Engine::Interacts::IsEnabled());
        } else {
            EXPECT_FALSE(flow->game());
            // The life went at the start; leaving, by any button, neither takes another nor gives it back.
            EXPECT_EQ(Lives(), lives);
        }
        // The retry has left a new level running, which must be gone before the next case starts
        // its own.
        flow->DestroyGame();
        pump.Frames(1);
        tasks.startPopups.clear();
    }
}

TEST_F(LevelEndTest, ARetryWithoutLivesWhoseNoLivesPopupIsClosedBringsTheViewBack) {
    // One level on each side of level 7, where the pre-level popup begins. With no lives both must
    // lead to the same popup and back.
    for (const int32_t level : {5, 8}) {
        SCOPED_TRACE(level);
        Play(level);
        auto popup = LoseToPopup();
        SetLives(0);
        ui->calls.clear();
        routines->runs.clear();
        popup->lose.onRetry();
        pump.Frames(2);
        auto noLives = ui->Last("NoLivesPopup");
        ASSERT_TRUE(noLives);
        // The routines wait for the player's decision. They run, as after a loss, only once the
        // popup is closed.
        EXPECT_TRUE(routines->runs.empty());
        noLives->End();  // closed without a life bought
        pump.Frames(2);
        EXPECT_FALSE(flow->game());
        EXPECT_TRUE(tasks.startPopups.empty());
        EXPECT_EQ(Mentions(ui->calls, "camera view"), 1);
        EXPECT_EQ(routines->runs, Contexts{Context::levelLose});
        SetLives(5);
    }
}

TEST_F(LevelEndTest, ARetryFromLevelSevenOnOpensThePreLevelPopupWhoseCancelBringsTheViewBack) {
    Play(8);
    LoseToPopup()->lose.onRetry();
    pump.Frames(2);
    EXPECT_FALSE(flow->game());
    // Exactly one, because Play has already removed the popup of the first start.
    ASSERT_EQ(tasks.startPopups.size(), 1u);
    EXPECT_TRUE(routines->runs.empty());
    tasks.startPopups[0]->onCancel.Invoke();
    pump.Frames(1);
    EXPECT_EQ(Mentions(ui->calls, "camera view"), 1);
    EXPECT_EQ(routines->runs, Contexts{Context::levelLose});
    EXPECT_FALSE(flow->game());
}

TEST_F(LevelEndTest, APopupOfTheRoadThatFailsReturnsToTheViewWithTheErrorPopupNeverToAStandingLevel) {
    struct Case {
        const char* name;
        int32_t level;
        const char* failing;          // cannot be made
        const char* endsUnanswered;   // its task ends without an answer
        bool won;
    } cases[] = {
        {"the lose popup cannot be made", 5, "LevelLosePopup", nullptr, false},
        {"the lose popup ends without a button", 5, nullptr, "LevelLosePopup", false},
        {"the second-chance popup cannot be made", 10, "SecondChancePopup", nullptr, false},
        {"the second-chance popup ends without an answer", 10, nullptr, "SecondChancePopup", false},
        {"the notice cannot be made", 10, "GoalNotMetPopup", nullptr, false},
        {"the win screen cannot be made", 5, "LevelWinScreen", nullptr, true},
    };
    Platform::LogCapture quiet;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Play(c.level);
        // The road's errors are counted per case, and Play does not reset this counter.
        ui->errorPopups = 0;
        ui->failing.clear();
        if (c.failing) ui->failing.insert(c.failing);
        if (c.won) Win();
        else Lose();
        // When the notice itself fails there is nothing to wait for. In the other level 10 rows it
        // has to be ended before the road reaches the popup under test.
        const bool noticeFails = c.failing && std::string(c.failing) == "GoalNotMetPopup";
        if (c.level >= 10 && !noticeFails) {
            auto notice = WaitFor("GoalNotMetPopup");
            ASSERT_TRUE(notice);
            notice->End();
        }
        if (c.endsUnanswered) {
            auto popup = WaitFor(c.endsUnanswered);
            ASSERT_TRUE(popup);
            // Ends the task without calling a button or onPurchaseEnd, so the road gets no answer.
            popup->End();
        }
        ASSERT_TRUE(RunUntil([this]() { return !flow->game(); }));
        pump.Frames(2);
        EXPECT_EQ(ui->errorPopups, 1);
        // The failure does not change the result: a won level still returns with the levelWin
        // routines, a lost one with levelLose.
        ExpectBackInTheView({c.won ? Context::levelWin : Context::levelLose});
        EXPECT_TRUE(Core::Utils::Engine::Interacts::IsEnabled());
    }
}

}  // namespace
}  // namespace LevelRoadTest
