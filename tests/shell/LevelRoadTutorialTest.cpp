// What the tutorial hears of the level road: a scripted tutorial module sees the
// offers of lesson starts and the moments of a level in the order they happen, and
// it is the one that picks the cinematic camera.
#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "LevelRoadFixture.h"
#include "common/MainProxy.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialModule.h"
#include "foundation/events/EventsAchievements.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/TutorialStartOffers.h"
#include "platform/scene/SceneManager.h"
#include "services/achievements/AchievementTriggerId.h"
#include "services/crash/CrashReportLevelData.h"
#include "shell/level/TemplateLevelRoadUi.h"
#include "tutorial/LessonsMeta.h"
#include "tutorial/TutorialFixture.h"
#include "tutorial/TutorialModuleImpl.h"
#include "ui/framework/buttons/BtnText.h"
#include "ui/popups/level/LevelLosePopup.h"
#include "ui/popups/level/SecondChancePopup.h"

namespace LevelRoadTest {
namespace {

using namespace Core::AppModule::Tutorial;

// Offers no lesson; writes down what it is asked and told.
class ScriptedTutorial final : public TutorialModule {
public:
    // Offers and moments go into one list, so a test can check their order among each other and
    // not just that they came.
    std::vector<std::string> heard;
    bool cinematic = false;
    // What a lesson would do on the offer (it starts none).
    std::function<void(LessonStartTriggerEvent)> onOffer;

    // The answers down to currentLessonStartTrigger describe a module that is switched on, with no
    // lesson running.
    bool isBusy() const override { return false; }
    bool enabled() const override { return true; }
    bool autoStartEnabled() const override { return true; }
    void setAutoStartEnabled(bool) override {}
    bool isFirstRun() const override { return false; }
    bool useCinematicCamera() const override { return cinematic; }
    LessonId currentLessonId() const override { return LessonId::none; }
    std::optional<LessonStartTriggerEvent> currentLessonStartTrigger() const override { return std::nullopt; }
    // The offer is written down before onOffer runs, and the answer is false even when onOffer
    // acted, so the road goes on as if no lesson had taken it.
    bool TryStartTutorial(LessonStartTriggerEvent trigger, std::shared_ptr<const LessonStartContext> ctx) override {
        std::string line = "offer " + std::to_string(int(trigger));
        // Notes only that boosters came along, not which. That is enough to tell a start by the
        // player from a retry, which offers the start without them.
        if (ctx && ctx->activeBoosters) line += " with boosters";
        heard.push_back(line);
        if (onOffer) onOffer(trigger);
        return false;
    }
    bool IsLessonAvailable(LessonId, LessonStartTriggerEvent) const override { return false; }
    std::optional<LessonMeta> GetFirstLessonMeta(Model::GameData::LevelCond) const override { return std::nullopt; }
    // Gives lines such as "lesson 10", which is how the retry of a lesson's level is recognised.
    void StartLesson(LessonId id, std::shared_ptr<const LessonStartContext>) override {
        heard.push_back("lesson " + std::to_string(int(id)));
    }
    void StopLesson() override { heard.push_back("stop"); }
    bool AdmHasCustomLevelLesson(int32_t) const override { return false; }
    void AdmStartCustomLevelLesson(int32_t, std::shared_ptr<const Model::Level::CustomLevelStart>) override {}
    // A const method can hand out a changeable reference here because the constness of the shared
    // pointer does not extend to the flags it points to.
    TutorAppFlags& tutorAppFlags() const override { return *flags; }

private:
    std::shared_ptr<TutorAppFlags> flags = std::make_shared<TutorAppFlags>();
};

// Puts the scripted module into the app and adds the road's tutorial events to the same list, so
// each test can compare one ordered record with what it expects.
class LevelRoadTutorialTest : public LevelRoadTest {
protected:
    void SetUp() override {
        LevelRoadTest::SetUp();
        app.tutorialModule = tutorial;
        // The handler is registered with the event type, not with this object, and captures this.
        // TearDown therefore has to remove it by the stored id before the fixture goes away.
        moments = Model::GameEvents::GameEvents<Model::GameEvents::Events::TutorialTriggerEvent>::Add(
            [this](const Model::GameEvents::Events::TutorialTriggerEvent& e) {
                // The road's own moments; the level's guests and heroes have theirs.
                using M = TutorialTriggerId;
                // Events with other ids add nothing, so the expected lists need not follow what
                // the guests do.
                for (M road : {M::readyToIntroduceNewUpgrades, M::levelBriefingStripPopupClosed, M::playerWinLevel,
                               M::playerLoseLevel, M::levelWinPopupClosed})
                    if (e.triggerId == road) tutorial->heard.push_back(Moment(road));
            });
    }
    void TearDown() override {
        Model::GameEvents::GameEvents<Model::GameEvents::Events::TutorialTriggerEvent>::Remove(moments);
        app.tutorialModule = nullptr;
        LevelRoadTest::TearDown();
    }
    // The text must match what TryStartTutorial writes, because the lists are compared as whole
    // strings. Moment has the same tie to the handler in SetUp.
    static std::string Offer(LessonStartTriggerEvent trigger) { return "offer " + std::to_string(int(trigger)); }
    static std::string Moment(TutorialTriggerId trigger) { return "moment " + std::to_string(int(trigger)); }

    // Declared before offers, which is built from it: members are initialised in the order of
    // their declaration.
    std::shared_ptr<ScriptedTutorial> tutorial = std::make_shared<ScriptedTutorial>();
    // The screens' start triggers reach the module as the app scope wires them.
    TutorialStartOffers offers{tutorial};
    uint64_t moments = 0;
};

TEST_F(LevelRoadTutorialTest, TheTutorialHearsALevelsStartWinLossAndRetryInOrder) {
    using T = LessonStartTriggerEvent;
    using M = TutorialTriggerId;
    // Level 3 is below the levels with a pre-level popup, so the play button starts it directly
    // and no popup offer appears in the list.
    PlayerAt(3);
    StartFromPlayButton();
    Win();
    // The continue callback is empty until the win is presented, so its being set is the sign that
    // the player can go on.
    ASSERT_TRUE(RunUntil([this]() { return static_cast<bool>(ui->winContinue); }));
    ui->winContinue();
    pump.Frames(2);
    EXPECT_EQ(tutorial->heard, (std::vector<std::string>{Offer(T::levelStart) + " with boosters", Moment(M::playerWinLevel),
                                                         Offer(T::levelWin), Moment(M::levelWinPopupClosed)}));

    // Starts a fresh record, so the loss and the retry are compared without the lines of the win.
    tutorial->heard.clear();
    StartFromPlayButton();
    Lose();
    auto losePopup = WaitFor("LevelLosePopup");
    ASSERT_TRUE(losePopup);
    losePopup->lose.onRetry();
    ASSERT_TRUE(RunUntil([this]() { return Running(); }));
    EXPECT_EQ(tutorial->heard, (std::vector<std::string>{Offer(T::levelStart) + " with boosters", Moment(M::playerLoseLevel),
                                                         Offer(T::levelStart)}))
        << "the retry restarts the level itself and then offers the start without boosters";
}

TEST_F(LevelRoadTutorialTest, ThePreLevelPopupOffersALessonAsItShowsThenTheStartWithTheChosenBoosters) {
    PlayerAt(8);
    flow->StartButtonClicked();
    ASSERT_EQ(tasks.startPopups.size(), 1u);
    EXPECT_TRUE(tutorial->heard.empty()) << "nothing before the popup shows";
    // The test raises the popup's signals itself. The offer for the opened popup hangs on this
    // one, not on the popup being created.
    tasks.startPopups[0]->onStartShowing.Invoke();
    Model::Game::ActiveBoosters chosen;
    chosen.speedBooster = true;
    tasks.startPopups[0]->onStartLevel.Invoke(chosen);
    ASSERT_TRUE(RunUntil([this]() { return Running(); }));
    EXPECT_EQ(tutorial->heard, (std::vector<std::string>{Offer(LessonStartTriggerEvent::levelStartPopupOpened),
                                                         Offer(LessonStartTriggerEvent::levelStart) + " with boosters"}));
}

TEST_F(LevelRoadTutorialTest, TheTutorialPicksTheCinematicCamera) {
    for (bool cinematic : {false, true}) {
        SCOPED_TRACE(cinematic);
        tutorial->cinematic = cinematic;
        // Set to the opposite of the tutorial's answer, so both passes would fail if the road read
        // this flag instead.
        app.appFlags->useCinematicCameraForNextLevel = !cinematic;  // not read while a tutorial answers
        // Also puts the player back to level 3 for the second pass, after the first one won it.
        PlayerAt(3);
        ui->calls.clear();
        StartFromPlayButton();
        // Looks for the whole entry, so "camera game cinematic" does not pass for "camera game".
        const auto has = [this](const std::string& call) {
            return std::find(ui->calls.begin(), ui->calls.end(), call) != ui->calls.end();
        };
        EXPECT_EQ(has("cinematic fade-in"), cinematic);
        EXPECT_TRUE(has(cinematic ? "camera game cinematic" : "camera game"));
        Win();
        ASSERT_TRUE(RunUntil([this]() { return static_cast<bool>(ui->winContinue); }));
        ui->winContinue();
        pump.Frames(2);
        // The wait for the win in the next pass would otherwise end at once on this old callback.
        ui->winContinue = nullptr;
    }
}

// Takes the task by value so that the coroutine owns it while it waits. The flag is held by
// reference and must outlive the coroutine; it stays false if the task throws.
Platform::Task<void> MarkEnd(Platform::Task<void> task, bool& ended) {
    co_await std::move(task);
    ended = true;
}

// The first level's lesson runs its level under the lesson's id all along the road: the
// in-level screen never offers leaving it, the lose popup leaves only the retry, the
// crash report names the lesson, and the retry starts the lesson again.
TEST_F(LevelRoadTutorialTest, TheFirstLessonsLevelKeepsItsLessonFromTheStartToTheRetry) {
    PlayerAt(1);
    Core::PlayerLevelStart start;
    // The id is handed over with the start, and the checks below follow it through the game, the
    // crash data, the screen, the lose popup and the retry.
    start.runningTutorId = LessonId::tutorialLesson_01_FirstLevel;
    flow->StartPlayerLevel(std::move(start)).Forget();
    ASSERT_TRUE(RunUntil([this]() { return Running(); }));
    EXPECT_EQ(flow->game()->runningTutorId, LessonId::tutorialLesson_01_FirstLevel);
    // Asserted first because the next line reads through the pointer. The crash data holds the
    // lesson's name as text, not its number.
    ASSERT_TRUE(Core::Managers::Crash::CrashReportLevelData::Current());
    EXPECT_EQ(Core::Managers::Crash::CrashReportLevelData::Current()->runningTutorId, "tutorialLesson_01_FirstLevel");

    View::Screen::HotelGameScreen* hud = flow->hotelGameScreen();
    ASSERT_NE(hud, nullptr);
    bool stripEnded = false;
    MarkEnd(hud->ShowLevelBriefingStrip(), stripEnded).Forget();
    // The right to leave is looked at only after the strip has run to its end.
    ASSERT_TRUE(RunUntil([&]() { return stripEnded; }));
    EXPECT_FALSE(hud->userCanExit) << "the pause popup offers no way out of the lesson's level";

    Lose();
    auto lost = WaitFor("LevelLosePopup");
    ASSERT_TRUE(lost);
    // A real popup, built beside the one the fixture recorded, only to see which buttons it shows.
    // The retry further down goes through the recorded one.
    auto& losePopup = View::Popups::LevelLosePopup::Create(false);
    // The popup reads the lost level through the app's main controller.
    app.mainProxy = std::make_shared<Core::AppLifetime::MainProxyImpl>(nullptr);
    app.mainProxy->SetMain(&main);
    losePopup.Init(app);
    // The proxy is needed for Init alone and is taken away again before the test goes on.
    app.mainProxy = nullptr;
    EXPECT_FALSE(losePopup.closeBtn->gameObject().activeSelf());
    EXPECT_FALSE(losePopup.upgradesBtn->gameObject().activeSelf());
    EXPECT_TRUE(losePopup.retryBtn->gameObject().activeSelf());
    Platform::GameObject::DestroyImmediate(&losePopup.transform().root().gameObject());  // with its wrapper

    tutorial->heard.clear();
    lost->lose.onRetry();
    pump.Frames(2);
    // An ordinary retry gives just the offer of the start. Here the lesson is started first, and
    // 10 is the number of its id.
    EXPECT_EQ(tutorial->heard, (std::vector<std::string>{"lesson 10", Offer(LessonStartTriggerEvent::levelStart)}));
}

// A loss opens the game's own second-chance popup. As it shows, a lesson may take the
// offer over and pay for it (the 20 gems it adds; no used second chance); otherwise the
// player pays 20 gems for the first continue, or declines and loses the level.
TEST_F(LevelRoadTutorialTest, ALossOffersTheSecondChanceThatTheLessonOrThePlayerPays) {
    using Model::Players::PlayerItemId;
    using View::Popups::SecondChancePopup;
    struct Case {
        const char* what;
        bool lessonPays;
        bool take;
        // Each row starts with 50 gems and the price is 20. The lesson adds 20 and the purchase
        // takes them, so 50 stay; the player's own purchase leaves 30; declining leaves 50.
        int32_t gemsAfter;
        bool countedAsUsed;
    };
    const Case cases[] = {
        {"the lesson's free continue", true, true, 50, false},
        {"bought by the player", false, true, 30, true},
        {"declined", false, false, 50, false},
    };
    Core::AppLifetime::TemplateLevelRoadUi gameUi;
    ui->secondChancePopup = [&gameUi](Core::App& a, const Model::Game::GameGoalsStatus& status,
                                      std::shared_ptr<const Model::Level::LevelMeta> meta, int32_t defeat,
                                      std::function<void(bool)> onPurchaseEnd) {
        return gameUi.CreateSecondChancePopup(a, status, std::move(meta), defeat, std::move(onPurchaseEnd));
    };
    int used = 0;
    const auto usedHandler = Model::GameEvents::GameEvents<Model::GameEvents::Events::AchievementTriggerEvent>::Add(
        [&used](const Model::GameEvents::Events::AchievementTriggerEvent& e) {
            // Adds 1 for a used second chance and 0 for any other achievement event.
            used += e.triggerId == Model::AchievementsModel::AchievementTriggerId::secondChanceUsed;
        });
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        used = 0;
        tutorial->heard.clear();
        // Replaced in every row because it captures that row by reference. It has to be in place
        // before the loss, when the offer comes.
        tutorial->onOffer = [this, &c](LessonStartTriggerEvent trigger) {
            // The module also hears other offers in the same row, such as the start of the level,
            // and the gems must be added only for this one.
            if (trigger != LessonStartTriggerEvent::secondChancePopupOpened || !c.lessonPays) return;
            tutorial->tutorAppFlags().freeSecondChanceAvailable = true;
            SetCount(PlayerItemId::gem, Count(PlayerItemId::gem) + 20);
        };
        PlayerAt(10);
        // Set after PlayerAt, so the row starts from exactly 50 whatever the row before it left.
        SetCount(PlayerItemId::gem, 50);
        flow->StartButtonClicked();
        ASSERT_FALSE(tasks.startPopups.empty());
        tasks.startPopups.back()->onStartLevel.Invoke({});
        ASSERT_TRUE(RunUntil([this]() { return Running(); }));

        Lose();
        WaitFor("GoalNotMetPopup")->End();
        SecondChancePopup* popup = nullptr;
        // This popup is a scene object and not an entry in the fixture's record, so it is searched
        // for. Waiting until it is shown gives the lesson its chance to add the gems before
        // anything is bought.
        ASSERT_TRUE(RunUntil([&popup]() {
            const auto open = Platform::SceneManager::FindObjectsOfType<SecondChancePopup>();
            popup = open.empty() ? nullptr : open.front();
            return popup && popup->shown();
        }));
        EXPECT_EQ(std::count(tutorial->heard.begin(), tutorial->heard.end(),
                             Offer(LessonStartTriggerEvent::secondChancePopupOpened)),
                  1)
            << "the lesson hears the offer as it shows";
        // The price reads the same in all three rows, even when the lesson has provided the gems
        // for it.
        EXPECT_EQ(popup->purchaseBtn->text(), "Continue for <sprite=\"gem\" index=0>20");
        if (c.take) {
            popup->Buy();
        } else {
            // One close only leads to the view that asks about giving up; the second one declines
            // the offer.
            popup->OnCloseBtn();  // the give-up view
            popup->OnCloseBtn();
        }
        EXPECT_EQ(Count(PlayerItemId::gem), c.gemsAfter);
        EXPECT_EQ(used, c.countedAsUsed ? 1 : 0);
        if (c.take) {
            ASSERT_TRUE(RunUntil([this]() { return Running(); })) << "the level plays on";
            EXPECT_EQ(flow->game()->secondChance.continuesCount, 1);
            // The bought continue leaves a running level, which has to be ended here so that the
            // next row can start its own.
            flow->AdmFinishLevelAndExitToViewScreen().Forget();
        } else {
            auto losePopup = WaitFor("LevelLosePopup");
            ASSERT_TRUE(losePopup);
            losePopup->lose.onClose();
        }
        pump.Frames(10);
        EXPECT_FALSE(flow->game());
        tutorial->tutorAppFlags().freeSecondChanceAvailable = false;  // as the lesson's end resets it
    }
    Model::GameEvents::GameEvents<Model::GameEvents::Events::AchievementTriggerEvent>::Remove(usedHandler);
    // The callback still refers to a row of the finished loop, so it is dropped together with the
    // event handler.
    tutorial->onOffer = nullptr;
}


// The game's own tutorial over the road: the registered lessons, a scripted overlay.
class LevelRoadLessonTest : public LevelRoadTest {
protected:
    // The main controller is set on the proxy before the module is built, and the module is ready
    // with automatic starts on before the app gets it.
    void SetUp() override {
        LevelRoadTest::SetUp();
        app.mainProxy = std::make_shared<Core::AppLifetime::MainProxyImpl>(nullptr);
        app.mainProxy->SetMain(&main);
        module = std::make_shared<TutorialModuleImpl>(appProxy, nullptr, flags, std::make_shared<LessonsMeta>(), overlay);
        module->setAutoStartEnabled(true);
        app.tutorialModule = module;
    }
    // Undoes SetUp from the outside in: the app lets go of the module, the module is destroyed,
    // the proxy forgets the controller, and only then does the base fixture go.
    void TearDown() override {
        app.tutorialModule = nullptr;
        module.reset();
        app.mainProxy->SetMain(nullptr);
        LevelRoadTest::TearDown();
    }

    // Shared with the module, as the overlay is, so the test can read directly what a lesson
    // switched off or left visible.
    std::shared_ptr<TutorAppFlags> flags = std::make_shared<TutorAppFlags>();
    std::shared_ptr<TutorialTest::ScriptedOverlay> overlay = std::make_shared<TutorialTest::ScriptedOverlay>();
    std::shared_ptr<TutorialModuleImpl> module;
};

// A lesson that starts its own level (the first level's lesson, from the hotel view's
// start event) on a hotel record that makes the start throw (an upgrade past its last
// tier): the throw was swallowed by the lesson's task and the lesson kept the input and
// the timer off over a view with no level, the player stuck.
TEST_F(LevelRoadLessonTest, ALessonWhoseLevelStartThrowsStopsAndTheErrorPopupShowsOnce) {
    const LessonId lesson = LessonId::tutorialLesson_01_FirstLevel;
    PlayerAt(1);
    // Spoiled before the trigger, because the lesson starts its level by itself and leaves no
    // moment in between.
    player->progress.hotels.Get(1).upgrades.begin()->second.tier = 99;
    log.Clear();
    // True means that a lesson began, not that its level did. The lesson is still the current one
    // on the next line and has to be stopped within the three frames after it.
    ASSERT_TRUE(module->TryStartTutorial(LessonStartTriggerEvent::metaOpened, nullptr));
    ASSERT_EQ(module->currentLessonId(), lesson);
    pump.Frames(3);
    EXPECT_FALSE(module->isBusy()) << "the lesson is stopped";
    // Input, timer and overlay are checked one by one, since any of them left as the lesson had it
    // would keep the player from using the view.
    EXPECT_FALSE(flags->disableGameInput.Value());
    EXPECT_FALSE(flags->disableGameTimer);
    EXPECT_FALSE(overlay->IsVisible());
    EXPECT_EQ(player->tutorial.lastCompletedLessonId, 0) << "not recorded as complete";
    EXPECT_EQ(ui->errorPopups, 1);
    const auto errors = log.Lines(Platform::LogLevel::error);
    // The failure passes through both the lesson and the level's start, yet it must be logged once
    // and shown once.
    EXPECT_EQ(errors.size(), 1u) << ::testing::PrintToString(errors);
    EXPECT_TRUE(log.Contains("The level could not start"));
    EXPECT_FALSE(flow->game());
    EXPECT_TRUE(main.viewShown);
    EXPECT_EQ(tasks.GetActive(), nullptr);
    EXPECT_TRUE(Core::Utils::Engine::Interacts::IsEnabled());
    // The lesson was stopped without being recorded as complete, so the same event can start it
    // again.
    EXPECT_TRUE(module->IsLessonAvailable(lesson, LessonStartTriggerEvent::metaOpened)) << "offered again";
}

}  // namespace
}  // namespace LevelRoadTest
