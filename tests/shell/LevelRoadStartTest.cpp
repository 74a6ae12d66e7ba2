// The road to a running level: the play button, the lives check, the pre-level popup,
// a level that cannot be planned and the clean-up of a level still starting.
#include <algorithm>

#include "LevelRoadFixture.h"
#include "level/runtime/LevelFixture.h"
#include "level/runtime/guests/Guests.h"
#include "platform/scene/SceneManager.h"
#include "platform/time/Time.h"

namespace LevelRoadTest {
namespace {

using View::Popups::StartLevelCause;

// Compares whole entries, so a call counts as made only when it was recorded under exactly this
// text.
bool Has(const std::vector<std::string>& calls, const std::string& call) {
    return std::find(calls.begin(), calls.end(), call) != calls.end();
}

TEST_F(LevelRoadTest, ThePlayButtonStartsALevelOnlyWithALifeAndATutorialLevelKeepsIt) {
    struct Case {
        const char* name;
        int32_t level;
        int32_t lives;
        // Read only in rows where the no-lives popup opens. The life is then given while the popup
        // is still up.
        bool lifeBoughtInPopup;
        bool noLivesPopup;
        bool starts;
        // Lives once the row has run its course. In the last row the player goes from 0 to 1 in
        // the popup and the start takes that life, which leaves 0 again.
        int32_t livesAfter;
    } cases[] = {
        {"a life, an ordinary level", 4, 5, false, false, true, 4},
        {"the last life", 4, 1, false, false, true, 0},
        {"a tutorial level gives its life", 1, 5, false, false, true, 5},
        {"no life: the popup, closed without one", 4, 0, false, true, false, 0},
        {"no life: a life bought in the popup", 4, 0, true, true, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerAt(c.level, c.lives);
        // The last row would otherwise find the popup that the row before it left behind, and pass
        // even if none had opened.
        ui->popups.clear();

        flow->StartButtonClicked();
        if (c.noLivesPopup) {
            auto popup = ui->Last("NoLivesPopup");
            ASSERT_TRUE(popup);
            EXPECT_FALSE(flow->game());
            // The life has to be there before the popup ends, since the road decides whether to
            // start once the popup is closed.
            if (c.lifeBoughtInPopup) SetLives(1);
            popup->End();
        } else {
            EXPECT_EQ(ui->Count("NoLivesPopup"), 0);
        }
        // A fixed number of frames instead of a wait for a running level, because one row must end
        // with no level at all.
        pump.Frames(3);
        EXPECT_EQ(Running(), c.starts);
        EXPECT_EQ(Lives(), c.livesAfter);
        // The row whose popup closes without a life has no game to read a level number from.
        if (flow->game()) {
            EXPECT_EQ(flow->game()->levelNum, c.level);
        }
        flow->DestroyGame();
        pump.Frames(1);
    }
}

// Levels 6, 7 and 8 lie around the limit: 6 starts at once, 7 opens the popup for a hard level and
// 8 the ordinary one.
TEST_F(LevelRoadTest, FromLevelSevenThePlayButtonOpensThePreLevelPopupWhoseBoostersTheLevelGets) {
    struct Case {
        int32_t level;
        const char* popup;  // none: the level starts at once
    } cases[] = {{6, nullptr}, {7, "StartLevelHardPopup"}, {8, "StartLevelPopup"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.level);
        PlayerAt(c.level);
        // Level 8 would otherwise add its popup behind the one from level 7, and both the count
        // and index 0 would be wrong.
        tasks.startPopups.clear();
        ui->calls.clear();
        flow->StartButtonClicked();
        if (!c.popup) {
            EXPECT_TRUE(tasks.startPopups.empty());
            ASSERT_TRUE(RunUntil([this]() { return Running(); }));
            EXPECT_EQ(flow->game()->boosters.boosters, Model::Game::ActiveBoosters{});
        } else {
            ASSERT_EQ(tasks.startPopups.size(), 1u);
            EXPECT_TRUE(Has(ui->calls, c.popup));
            EXPECT_FALSE(flow->game());
            // One booster is set so that the choice differs from the default set, which a level
            // would hold even if the popup's choice had been lost on the way.
            Model::Game::ActiveBoosters chosen;
            chosen.timerBooster = true;
            tasks.startPopups[0]->onStartLevel.Invoke(chosen);
            ASSERT_TRUE(RunUntil([this]() { return Running(); }));
            EXPECT_EQ(flow->game()->boosters.boosters, chosen);
        }
        // The record is not cleared after the popup, so its first entry shows what the tap did
        // first: opening the popup, or closing the view when the level starts at once.
        EXPECT_EQ(ui->calls.front(), c.popup ? c.popup : "view closed");
        flow->DestroyGame();
        pump.Frames(1);
    }
}

TEST_F(LevelRoadTest, PlayWhileAPopupIsUpDoesNothingAndCancellingThePreLevelPopupLeavesTheViewAlone) {
    PlayerAt(8);
    Core::UI::SimpleUITask::Done finish;
    // The work keeps its done callback instead of calling it, so this task stays active until the
    // test calls finish(). Level 8 would open the pre-level popup if the tap were not ignored.
    tasks.Enqueue(Core::UI::SimpleUITask::FromWork([&](Core::UI::SimpleUITask::Done done) { finish = std::move(done); }));
    flow->StartButtonClicked();
    EXPECT_TRUE(tasks.startPopups.empty());
    EXPECT_TRUE(ui->calls.empty());
    // Ends the blocking task, so that the popup asked for next can get its turn.
    finish();

    bool cancelled = false;
    flow->ShowStartLevelPopup(StartLevelCause::playButton, [&]() { cancelled = true; }, false);
    ASSERT_EQ(tasks.startPopups.size(), 1u);
    // Cancelling must reach the callback given above. No level had started, so no view is reopened
    // and no routine runs.
    tasks.startPopups[0]->onCancel.Invoke();
    pump.Frames(2);
    EXPECT_TRUE(cancelled);
    EXPECT_FALSE(flow->game());
    EXPECT_FALSE(Has(ui->calls, "view opened"));
    EXPECT_TRUE(routines->runs.empty());
}

TEST_F(LevelRoadTest, ALevelThatCannotBePlannedShowsTheErrorPopupOnceAndLeavesNoLevel) {
    struct Case {
        const char* name;
        bool whilePlaying;  // else at its start
    } cases[] = {{"at the start", false}, {"a replacement plan while playing", true}};
    Platform::LogCapture quiet;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerAt(4);
        ui->calls.clear();
        ui->errorPopups = 0;
        routines->runs.clear();
        // Made anew for each row, so the negative guest count of the first row does not reach the
        // second, whose first plan has to succeed.
        auto meta = std::make_shared<TestLevelMeta>(Model::Level::LevelMetas::Get(1, 4));
        if (!c.whilePlaying) meta->guestsValue = -1;  // no plan holds a negative number of guests
        Model::Level::CustomLevelStart start;
        start.levelMeta = meta;
        start.levelNum = 4;
        start.randomSeed = 3;
        start.activeUpgrades = start.recommendUpgrades =
            Model::Director::Upgrades::ActiveUpgrades(Model::GameData::Upgrades::GetRecommendUpgrades(1, 4));
        flow->StartCustomLevel(start).Forget();
        if (c.whilePlaying) {
            ASSERT_TRUE(RunUntil([this]() { return Running(); }));
            // The level has to be running before its guest counter is spoiled. The new plan asked
            // for on the next line is then the one that fails, not the first.
            flow->game()->guests.counter = -1;
            flow->game()->scenario.CreateAndUseNewScenario({}, true);
        }
        pump.Frames(3);
        EXPECT_FALSE(quiet.Contains("Error in PrepareLevel"));
        EXPECT_FALSE(flow->game());
        EXPECT_FALSE(flow->hotelGameScreen());
        EXPECT_EQ(ui->errorPopups, 1);
        // An empty flow->game() shows only that the flow let go of the level. This search shows
        // that no game object is left in the scene either.
        EXPECT_TRUE(Platform::SceneManager::FindObjectsOfType<Model::Game::Game>(true).empty());
        // A level that ran goes back to the hotel view; one that never started never left it.
        EXPECT_EQ(Has(ui->calls, "view opened"), c.whilePlaying);
        EXPECT_EQ(routines->runs.size(), c.whilePlaying ? 1u : 0u);
    }
}

TEST_F(LevelRoadTest, ALevelStillStartingAfterThreeSecondsIsDroppedWithTheErrorPopupAndTheNewOneStarts) {
    struct Case {
        const char* name;
        // One second is inside the three-second limit. Five seconds is past it, but that row stops
        // scaled time, so the limit is not reached.
        float releaseAfter;  // the first level's start goes on after that many seconds; 0: never
        bool timesOut;
        float timeScale = 1;  // 0: the game has no focus, scaled time stands still
    } cases[] = {
        {"the first start finishes in time", 1.0f, false},
        {"the first start hangs", 0, true},
        {"without focus the deadline does not come", 5.0f, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerAt(4);
        ui->errorPopups = 0;
        // The row that times out logs the timeout message, and the row after it checks that the
        // message is absent.
        log.Clear();
        ui->holdBriefing = std::make_shared<Platform::CompletionSource<bool>>();
        // A second owner of the hold, needed because ui->holdBriefing is emptied before the next
        // start while the first start still waits on it.
        auto firstHold = ui->holdBriefing;
        flow->StartPlayerLevel({}).Forget();
        ASSERT_TRUE(flow->game());
        // Tells the old game from the new one further down, and reads as empty once the old object
        // is destroyed.
        Platform::Ref<Model::Game::Game> first = flow->game();
        EXPECT_TRUE(first->isStarting());
        // Only the first start may hang; the second would wait on the same hold if it were still
        // set.
        ui->holdBriefing = nullptr;

        Platform::Time::SetTimeScale(c.timeScale);
        flow->StartPlayerLevel({}).Forget();
        const double startedAt = Platform::Time::time();
        if (c.releaseAfter > 0) {
            pump.Advance(c.releaseAfter);
            EXPECT_EQ(ui->errorPopups, 0);
            firstHold->TrySetResult(true);
        }
        // The time scale is global, so it goes back to 1 before the wait below and before the next
        // row.
        Platform::Time::SetTimeScale(1);
        // A running level alone is not enough, since the flow may still hold the first one. The
        // game has to be a different object.
        ASSERT_TRUE(RunUntil([&]() { return flow->game() && flow->game() != first.Get() && Running(); }));
        EXPECT_EQ(ui->errorPopups, c.timesOut ? 1 : 0);
        const bool timeoutLogged = log.Contains("PrepareGameForRestart: Game still not ended, exiting with error by timeout");
        EXPECT_EQ(timeoutLogged, c.timesOut);
        EXPECT_TRUE(log.Contains("PrepareGameForRestart: Previous game is not over! Hard restart."));
        if (c.timesOut) {
            // Measured from the second start until its level runs, so 2.75 to 3.25 seconds pass:
            // the three-second limit plus a little for the new level's own start.
            EXPECT_NEAR(Platform::Time::time() - startedAt, 3.0, 0.25);
        }
        pump.Frames(1);
        EXPECT_FALSE(first);
        // In the row that hangs, this lets the first start go on after its game is gone. The late
        // continuation must not disturb the level now running.
        firstHold->TrySetResult(true);
        pump.Frames(2);
        EXPECT_TRUE(Running());
        flow->DestroyGame();
        pump.Frames(1);
    }
}

// A start that throws (here a hotel record with an upgrade past its last tier, as a
// delivery that landed twice once left it) was swallowed by its task: the popup
// closed, no level came and the player was told nothing.
TEST_F(LevelRoadTest, ALevelWhoseStartThrowsShowsTheErrorPopupOnceAndThePlayButtonWorksAgain) {
    struct Case {
        const char* name;
        int32_t level;  // from level 7 the play button opens the pre-level popup
        bool retry;     // from a lost level's lose popup, which leaves the view
    } cases[] = {
        {"the play button starts the level", 4, false},
        {"the pre-level popup's start", 8, false},
        {"a retry after a loss", 4, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerAt(c.level);
        main.viewShown = true;
        routines->runs.clear();
        // A reference into the player's own record: the tier is spoiled through it before the
        // failing start and put back before the good one.
        auto& upgrade = player->progress.hotels.Get(1).upgrades.begin()->second;
        const int32_t tier = upgrade.tier;
        tasks.startPopups.clear();
        // Used twice in each row, for the start that fails (except in the retry row) and for the
        // one that must work afterwards. A failed assert inside leaves only this lambda, not the
        // test.
        const auto tapPlay = [&] {
            main.StartButtonClicked();  // what the hotel view's play button calls
            if (c.level < 7) return;
            ASSERT_EQ(tasks.startPopups.size(), 1u);
            tasks.startPopups.back()->onStartLevel.Invoke({});
        };
        if (c.retry) {
            // The level to be lost needs a sound record to start, so the tier is spoiled only
            // after the loss. The records are cleared then too, so the checks see the retry alone.
            StartFromPlayButton();
            Lose();
            auto losePopup = WaitFor("LevelLosePopup");
            ASSERT_TRUE(losePopup);
            routines->runs.clear();
            upgrade.tier = 99;
            ui->calls.clear();
            ui->errorPopups = 0;
            log.Clear();
            losePopup->lose.onRetry();
        } else {
            upgrade.tier = 99;
            ui->calls.clear();
            ui->errorPopups = 0;
            log.Clear();
            tapPlay();
        }
        pump.Frames(3);
        EXPECT_EQ(ui->errorPopups, 1);
        const auto errors = log.Lines(Platform::LogLevel::error);
        EXPECT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
        EXPECT_TRUE(log.Contains("The level could not start"));
        EXPECT_FALSE(flow->game());
        EXPECT_FALSE(flow->hotelGameScreen());
        EXPECT_TRUE(main.viewShown);
        // The view is left alone, or the lost level's screen goes back to it as a cancel does.
        EXPECT_EQ(Has(ui->calls, "view opened"), c.retry);
        EXPECT_EQ(Has(ui->calls, "camera view"), c.retry);
        EXPECT_EQ(routines->runs.size(), c.retry ? 1u : 0u);
        // With no task active and input enabled, nothing is left over that would block the next
        // tap.
        EXPECT_EQ(tasks.GetActive(), nullptr);
        EXPECT_TRUE(Core::Utils::Engine::Interacts::IsEnabled());

        // The hotel view is still the player's: once the record is sound, play starts the level.
        upgrade.tier = tier;
        // The failed tap at level 8 left its popup in the list, and tapPlay expects to find
        // exactly one.
        tasks.startPopups.clear();
        tapPlay();
        ASSERT_TRUE(RunUntil([this]() { return Running(); }));
        // The count is not reset after the failure, so staying at 1 means that the good start
        // showed no error.
        EXPECT_EQ(ui->errorPopups, 1);
        flow->DestroyGame();
        pump.Frames(1);
    }
}

}  // namespace
}  // namespace LevelRoadTest

namespace LevelRoadTest {
namespace {

using StartPopupFailureTest = LevelRoadTest;

TEST_F(StartPopupFailureTest, APopupOfTheStartThatCannotBeMadeShowsTheErrorPopupAndLeavesTheViewWorking) {
    struct Case {
        const char* name;
        bool retry;  // from a lost level's lose popup, else the play button
        // In a retry row this is the number of lives after the loss; the level before it is
        // started with 5.
        int32_t lives;
        const char* failing;
    } cases[] = {
        {"play: the pre-level popup", false, 5, "StartLevelPopup"},
        {"play: the no-lives popup", false, 0, "NoLivesPopup"},
        {"retry: the pre-level popup", true, 5, "StartLevelPopup"},
        {"retry: the no-lives popup", true, 0, "NoLivesPopup"},
    };
    Platform::LogCapture quiet;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        PlayerAt(8, c.retry ? 5 : c.lives);
        // The third row leaves the pre-level popup failing, and the fourth needs that popup to
        // start the level it loses.
        ui->failing.clear();
        if (c.retry) {
            flow->StartButtonClicked();
            ASSERT_EQ(tasks.startPopups.size(), 1u);
            tasks.startPopups[0]->onStartLevel.Invoke({});
            tasks.startPopups.clear();
            ASSERT_TRUE(RunUntil([this]() { return Running(); }));
            Lose();
            auto losePopup = WaitFor("LevelLosePopup");
            ASSERT_TRUE(losePopup);
            SetLives(c.lives);
            // Set only now, because the first start of this row had to open its popup normally.
            ui->failing.insert(c.failing);
            ui->calls.clear();
            routines->runs.clear();
            losePopup->lose.onRetry();
        } else {
            ui->failing.insert(c.failing);
            ui->calls.clear();
            flow->StartButtonClicked();
        }
        pump.Frames(2);
        EXPECT_EQ(std::count(ui->calls.begin(), ui->calls.end(), "ErrorPopup"), 1);
        EXPECT_FALSE(flow->game());
        EXPECT_EQ(tasks.GetActive(), nullptr);
        // A retry that cannot go on brings the view back as a cancel does.
        EXPECT_EQ(std::count(ui->calls.begin(), ui->calls.end(), "camera view"), c.retry ? 1 : 0);
        EXPECT_EQ(routines->runs.size(), c.retry ? 1u : 0u) << ::testing::PrintToString(ui->calls);
        EXPECT_TRUE(Core::Utils::Engine::Interacts::IsEnabled());
    }
}

}  // namespace
}  // namespace LevelRoadTest
