// The tutorial module over registered lessons: which offer starts which lesson, what
// it refuses, and that without lessons the tutorial stays out of the way.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "common/LessonsTutorialModule.h"
#include "common/TutorAppFlags.h"

namespace {

using namespace Core::AppModule::Tutorial;
using Model::GameData::LevelCond;
using Trigger = LessonStartTriggerEvent;

// These values stand in for the app's answers about the player. The defaults place each test at
// hotel 1, level 1 with no lesson completed, so tests that need another position assign it
// themselves.
struct Player {
    LevelCond level{1, 1};
    LessonId lastCompleted = LessonId::none;
    bool cinematicNext = false;
};

struct Started {
    LessonId id;
    Trigger trigger;
    bool withBoosters;
};

// The fixture joins the module to a changeable player and a shared set of switches. The module's
// initializer uses flags, so flags has to be declared before it; the callbacks capture the fixture
// and read player at each call, which lets a test move the player after the module has been built.
class LessonsTutorialModuleTest : public ::testing::Test {
protected:
    Player player;
    std::shared_ptr<TutorAppFlags> flags = std::make_shared<TutorAppFlags>();
    LessonsTutorialModule module{flags, LessonsTutorialModule::Environment{
                                            [this] { return player.level; }, [this] { return player.lastCompleted; },
                                            [this] { return player.cinematicNext; }}};
    std::vector<Started> started;

    // Registers a lesson whose start callback only records what it received. It never finishes
    // itself, so the lesson stays current until the test calls FinishLesson or StopLesson. The id
    // is captured by value because the callback runs after this call has returned.
    void Add(LessonId id, std::optional<LessonCondition> condition) {
        module.Register(LessonMeta{id, std::move(condition)}, [this, id](const LessonStartContext& ctx) {
            started.push_back({id, ctx.startTriggerEvent, ctx.activeBoosters.has_value()});
        });
    }
    // A hotel or level left empty puts no limit on the place: On(levelStart) fits hotel 1 level 3,
    // while On(levelStart, 1, 2) does not.
    static LessonCondition On(Trigger trigger, std::optional<int32_t> hotel = {}, std::optional<int32_t> level = {}) {
        LessonCondition condition;
        condition.lessonStartEvent = trigger;
        condition.hotelId = hotel;
        condition.level = level;
        return condition;
    }
};

TEST_F(LessonsTutorialModuleTest, WithoutLessonsNothingStartsAndThereIsNoFirstRun) {
    for (int t = 0; t <= 12; ++t) EXPECT_FALSE(module.TryStartTutorial(Trigger(t), nullptr)) << t;
    // Starting an id that was never registered has to be a quiet no-op, so the module is still
    // idle in the checks that follow.
    module.StartLesson(LessonId::tutorialLesson_01_FirstLevel, nullptr);
    EXPECT_FALSE(module.isBusy());
    EXPECT_EQ(module.currentLessonId(), LessonId::none);
    EXPECT_EQ(module.currentLessonStartTrigger(), std::nullopt);
    EXPECT_FALSE(module.isFirstRun()) << "hotel 1 level 1, but the tutorial is off";
    EXPECT_FALSE(module.useCinematicCamera());
    player.cinematicNext = true;
    EXPECT_TRUE(module.useCinematicCamera()) << "the app's switch for the next level still counts";
    EXPECT_FALSE(module.IsLessonAvailable(LessonId::tutorialLesson_01_FirstLevel, Trigger::levelStart));
    EXPECT_EQ(module.GetFirstLessonMeta({1, 1}), std::nullopt);
    // What the popups ask of the lesson: no free booster, no free second chance, the
    // upgrades popup as usual.
    const TutorAppFlags& switches = module.tutorAppFlags();
    EXPECT_TRUE(switches.tutorialBoosters.empty());
    EXPECT_FALSE(switches.freeSecondChanceAvailable);
    EXPECT_FALSE(switches.hideUpgradesPopupAfterDelivery);
    EXPECT_FALSE(switches.disableUpgradeRecommendation);
}

TEST_F(LessonsTutorialModuleTest, AnOfferStartsTheFirstRegisteredLessonWhoseConditionHolds) {
    // Being registered first is not enough: this lesson is passed over at level start because it
    // waits for another trigger.
    Add(LessonId(20), On(Trigger::levelWin));
    Add(LessonId(30), On(Trigger::levelStart, 1, 2));
    Add(LessonId(40), On(Trigger::levelStart));
    Add(LessonId(50), On(Trigger::levelStart));
    player.level = {1, 3};

    EXPECT_FALSE(module.TryStartTutorial(Trigger::metaOpened, nullptr)) << "no lesson waits for it";
    // The booster set is empty but present, so has_value() tells this context apart from one that
    // the module makes itself when it is given null.
    auto ctx = std::make_shared<const LessonStartContext>(Trigger::levelStart, Model::Game::ActiveBoosters{});
    EXPECT_TRUE(module.TryStartTutorial(Trigger::levelStart, ctx));
    ASSERT_EQ(started.size(), 1u);
    EXPECT_EQ(started[0].id, LessonId(40)) << "30 is for level 2; 50 comes after 40";
    EXPECT_TRUE(started[0].withBoosters) << "the caller's context reaches the lesson";
    EXPECT_EQ(module.currentLessonId(), LessonId(40));
    EXPECT_EQ(module.currentLessonStartTrigger(), Trigger::levelStart);

    // Lesson 20 waits for exactly this trigger, so only the running lesson 40 can be the reason
    // for the refusal. The same offer succeeds once FinishLesson has been called.
    EXPECT_FALSE(module.TryStartTutorial(Trigger::levelWin, nullptr)) << "one lesson at a time";
    EXPECT_EQ(started.size(), 1u);

    module.FinishLesson();
    EXPECT_FALSE(module.isBusy());
    EXPECT_TRUE(module.TryStartTutorial(Trigger::levelWin, nullptr));
    ASSERT_EQ(started.size(), 2u);
    EXPECT_EQ(started[1].id, LessonId(20));
    EXPECT_EQ(started[1].trigger, Trigger::levelWin) << "without a context, the trigger's own";
    EXPECT_FALSE(started[1].withBoosters);
}

TEST_F(LessonsTutorialModuleTest, ConditionsAndTheAutoStartSwitchDecideWhatMayStart) {
    LessonCondition afterTen = On(Trigger::metaOpened);
    // This adds a prerequisite to the trigger: the lesson the player completed last must be this
    // one. Both have to hold, which is why lesson 90 is still refused for levelWin after the
    // prerequisite is met.
    afterTen.lastCompletedLessonId = LessonId::tutorialLesson_01_FirstLevel;
    Add(LessonId(90), afterTen);
    bool ready = false;
    LessonCondition custom = On(Trigger::giftOpenStart);
    // The local is captured by reference, so changing it later changes the answer without
    // registering the lesson again. It therefore has to be alive whenever the condition is
    // evaluated.
    custom.customCondition = [&ready] { return ready; };
    Add(LessonId(91), custom);
    Add(LessonId(92), std::nullopt);

    EXPECT_FALSE(module.IsLessonAvailable(LessonId(90), Trigger::metaOpened)) << "lesson 10 is not completed";
    player.lastCompleted = LessonId::tutorialLesson_01_FirstLevel;
    EXPECT_TRUE(module.IsLessonAvailable(LessonId(90), Trigger::metaOpened));
    EXPECT_FALSE(module.IsLessonAvailable(LessonId(90), Trigger::levelWin));
    EXPECT_FALSE(module.IsLessonAvailable(LessonId(91), Trigger::giftOpenStart));
    ready = true;
    EXPECT_TRUE(module.IsLessonAvailable(LessonId(91), Trigger::giftOpenStart));
    EXPECT_FALSE(module.IsLessonAvailable(LessonId(92), Trigger::none)) << "no condition: only by id";
    EXPECT_FALSE(module.IsLessonAvailable(LessonId(93), Trigger::none)) << "not registered";

    // The player is still at hotel 1 level 1 and lessons are registered, so this counts as a first
    // run. Turning auto-start off is the only change before the next check, which then gives
    // false.
    EXPECT_TRUE(module.isFirstRun());
    module.setAutoStartEnabled(false);
    EXPECT_FALSE(module.isFirstRun());
    // Lesson 90 would answer this trigger, as its prerequisite was met above, so the refusal comes
    // from the auto-start switch alone.
    EXPECT_FALSE(module.TryStartTutorial(Trigger::metaOpened, nullptr));
    EXPECT_TRUE(started.empty());

    module.StartLesson(LessonId(92), std::make_shared<const LessonStartContext>(Trigger::metaOpened));
    EXPECT_EQ(module.currentLessonId(), LessonId(92)) << "by id, without auto-start or condition";
}

TEST_F(LessonsTutorialModuleTest, StoppingALessonResetsItsSwitches) {
    Add(LessonId(10), std::nullopt);
    module.StartLesson(LessonId(10), nullptr);
    // The switches are set after the lesson has started, so a reset done at the start could not
    // account for the cleared values below. Each one is moved away from its cleared state first,
    // otherwise its check would prove nothing.
    flags->disableLevelStart = true;
    flags->disableExitAfterWin = true;
    flags->introducingUpgradesAnimationRunning = true;
    flags->disableGameInput = true;
    flags->disableUpgradeRecommendation = true;
    flags->hideUpgradesPopupAfterDelivery = true;
    flags->freeSecondChanceAvailable = true;
    flags->tutorialBoosters.insert(Model::Players::PlayerItemId::timeBooster);
    module.StopLesson();
    EXPECT_FALSE(module.isBusy());
    EXPECT_FALSE(flags->disableLevelStart);
    EXPECT_FALSE(flags->disableExitAfterWin);
    EXPECT_FALSE(flags->introducingUpgradesAnimationRunning);
    EXPECT_FALSE(flags->disableGameInput.Value());
    EXPECT_FALSE(flags->disableUpgradeRecommendation);
    EXPECT_FALSE(flags->hideUpgradesPopupAfterDelivery);
    EXPECT_FALSE(flags->freeSecondChanceAvailable);
    EXPECT_TRUE(flags->tutorialBoosters.empty());
    // Addresses are compared, not contents: the module must work on the very object the app holds,
    // so that a change made on either side is seen by the other.
    EXPECT_EQ(&module.tutorAppFlags(), flags.get()) << "the app's one set of switches";
}

TEST_F(LessonsTutorialModuleTest, ALessonThatEndsAsItStartsLeavesTheOfferUnanswered) {
    // FinishLesson is called from inside the start callback, while TryStartTutorial is still
    // running. The result therefore tells whether a lesson is in progress afterwards, not whether
    // one was found for the trigger.
    module.Register(LessonMeta{LessonId(60), On(Trigger::levelStart)}, [this](const LessonStartContext&) {
        module.FinishLesson();
    });
    EXPECT_FALSE(module.TryStartTutorial(Trigger::levelStart, nullptr));
    EXPECT_FALSE(module.isBusy());
}

TEST_F(LessonsTutorialModuleTest, TheFirstLessonOfALevelNeedsBothItsHotelAndItsLevel) {
    // Lesson 70 names hotel 2 but no level, so it is skipped for {2, 5}. Lessons 71 and 72 both
    // fit, and the earlier registration wins whatever its trigger is.
    Add(LessonId(70), On(Trigger::metaOpened, 2));
    Add(LessonId(71), On(Trigger::levelStart, 2, 5));
    Add(LessonId(72), On(Trigger::metaOpened, 2, 5));
    const auto meta = module.GetFirstLessonMeta({2, 5});
    ASSERT_TRUE(meta);
    EXPECT_EQ(meta->lessonId, LessonId(71));
    EXPECT_EQ(meta->condition->lessonStartEvent, Trigger::levelStart);
    // Lesson 70 would accept any level of hotel 2, yet it is not reported here either: a lesson
    // without a level does not count as the first lesson of one.
    EXPECT_EQ(module.GetFirstLessonMeta({2, 6}), std::nullopt);
}

}  // namespace
