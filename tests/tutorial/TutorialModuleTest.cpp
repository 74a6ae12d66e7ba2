// The tutorial module and its executor over scripted lessons: which lesson an offer
// starts, how steps wait, activate and end, what a finish records and in which order,
// and that no error, stale report or missing trigger leaves the module busy or the
// game held.
#include <any>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "TutorialFixture.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/events/GameEvents.h"
#include "tutorial/TutorialConditions.h"
#include "tutorial/lessons/TriggerTally.h"

namespace TutorialTest {
namespace {

using T = TutorialTriggerId;
using S = LessonStartTriggerEvent;

// Only the start event is set. The three optional limits stay empty, so the tests' lessons are
// told apart by event and by registration order.
std::shared_ptr<TutorialCondition> On(S event) {
    return std::make_shared<TutorialCondition>(event, std::nullopt, std::nullopt, std::nullopt);
}

// The text does not matter to the tests. What counts is that a step with an overlay waits for a
// tap, while one with a null overlay runs straight through.
TutorialLesson::Overlay Bubble() {
    return std::make_shared<const View::Components::TutorialKit::TutorialOverlayOptions>(std::string("hello"));
}

class ModuleTest : public TutorialTest {
protected:
    // A lesson of three steps: a bubble at once, a bubble on guestSpawned, a step on
    // roomCleaned; it records what ran.
    void RegisterThreeSteps(LessonId id, std::vector<T> preComplete = {}, std::vector<T> interrupt = {}) {
        // The lambda outlives this call, so the id and both trigger lists are captured by value.
        Register(id,
                 [this, id, preComplete, interrupt](std::shared_ptr<const LessonStartContext> ctx) {
                     auto lesson = std::make_shared<ScriptLesson>(id, std::move(ctx), preComplete, interrupt);
                     // The arguments of Step are the trigger, a condition, the overlay, the pre
                     // action, the post action and, where given, a delay in seconds.
                     lesson->Step(std::nullopt, nullptr, Bubble(), nullptr, [this](Core::App&) { ran.push_back("post 0"); });
                     lesson->Step(T::guestSpawned, nullptr, Bubble(),
                                  [this](Core::App&, const std::any&) { ran.push_back("pre 1"); },
                                  [this](Core::App&) { ran.push_back("post 1"); });
                     lesson->Step(T::roomCleaned, nullptr, nullptr, nullptr, [this](Core::App&) { ran.push_back("post 2"); });
                     return lesson;
                 },
                 On(S::metaOpened));
    }
    // Shared by all lessons of a test and compared as a whole, so a wrong order or an extra run
    // fails as well as a missing one.
    std::vector<std::string> ran;
};

TEST_F(ModuleTest, AnOfferStartsTheFirstRegisteredLessonThatIsAvailable) {
    RegisterThreeSteps(LessonId(20));
    RegisterThreeSteps(LessonId(30));
    // Both lessons are registered for metaOpened, so this offer matches neither and the module
    // stays idle for the next one.
    EXPECT_FALSE(module->TryStartTutorial(S::levelStart, nullptr)) << "neither waits for levelStart";
    EXPECT_TRUE(module->TryStartTutorial(S::metaOpened, nullptr));
    EXPECT_EQ(module->currentLessonId(), LessonId(20)) << "registration order is the priority";
    EXPECT_EQ(module->currentLessonStartTrigger(), S::metaOpened);
    // Lesson 30 would fit this offer, but lesson 20 is running, so the call returns false and
    // changes nothing.
    EXPECT_FALSE(module->TryStartTutorial(S::metaOpened, nullptr)) << "an offer never interrupts";
    EXPECT_EQ(module->currentLessonId(), LessonId(20));

    Platform::LogCapture log;
    // A start by id, unlike an offer, replaces the running lesson. The log then names the one that
    // was cut off, here lesson 20.
    module->StartLesson(LessonId(30), nullptr);
    EXPECT_EQ(module->currentLessonId(), LessonId(30));
    EXPECT_TRUE(log.Contains("Interrupting another active lesson: tutorialLesson_02_FirstMetaEnter."));
    // A new player has 0 here, so 0 means that no lesson was recorded.
    EXPECT_EQ(player->tutorial.lastCompletedLessonId, 0) << "the interrupted lesson is not recorded";
}

TEST_F(ModuleTest, WithAutoStartOffNothingStartsByItselfButAStartByIdStillWorks) {
    RegisterThreeSteps(LessonId(20));
    module->setAutoStartEnabled(false);
    EXPECT_FALSE(module->autoStartEnabled());
    EXPECT_FALSE(module->TryStartTutorial(S::metaOpened, nullptr));
    EXPECT_FALSE(module->isBusy());
    // The switch holds back offers only. A start by id does not consult it, and it accepts a null
    // context.
    module->StartLesson(LessonId(20), nullptr);
    EXPECT_TRUE(module->isBusy());
    module->setAutoStartEnabled(true);
    EXPECT_TRUE(module->autoStartEnabled());
}

TEST_F(ModuleTest, StepsWaitForTheirTriggerAndDropTriggersWhileOneActivates) {
    RegisterThreeSteps(LessonId(20));
    ASSERT_TRUE(module->TryStartTutorial(S::metaOpened, nullptr));
    // The bubble is already up when TryStartTutorial returns, so no frame is needed before this
    // check.
    ASSERT_EQ(overlay->shown.size(), 1u) << "the first step has no trigger and activates in Start";
    Trigger(T::guestSpawned);  // while step 0's bubble is open: lost
    overlay->Tap();
    // The tap only completes the overlay's task. The step goes on to its post action in this
    // frame, and after that step 1 starts to wait.
    Frames(1);
    EXPECT_EQ(ran, (std::vector<std::string>{"post 0"}));
    // Had the early guestSpawned been queued, step 1 would have opened its own bubble by now and
    // the count would be 2.
    EXPECT_EQ(overlay->shown.size(), 1u) << "the trigger that came during the bubble was dropped";
    Trigger(T::roomCleaned);  // not the awaited one
    EXPECT_EQ(overlay->shown.size(), 1u);
    Trigger(T::guestSpawned);
    // The pre action runs inside the trigger call, before the bubble is tapped, so "pre 1" is
    // there without a frame while "post 1" still waits.
    EXPECT_EQ(ran, (std::vector<std::string>{"post 0", "pre 1"}));
    overlay->Tap();
    Frames(1);
    // The last step has no overlay, so its post action, the finish and the recording of lesson 20
    // all happen inside this call.
    Trigger(T::roomCleaned);
    EXPECT_EQ(ran, (std::vector<std::string>{"post 0", "pre 1", "post 1", "post 2"}));
    EXPECT_FALSE(module->isBusy());
    EXPECT_EQ(player->tutorial.lastCompletedLessonId, 20);
}

TEST_F(ModuleTest, APreCompleteTriggerFinishesTheLessonUnlessTheWaitingStepAwaitsIt) {
    for (const bool awaitedByNextStep : {false, true}) {
        SCOPED_TRACE(awaitedByNextStep);
        ran.clear();
        // Cleared so that the 40 expected below must come from this pass and not from the one
        // before.
        player->tutorial.lastCompletedLessonId = 0;
        // The module gets its registry in the constructor, so a new registry needs a new module.
        // This way lesson 40 is registered once per pass.
        meta = std::make_shared<LessonsMeta>(LessonsMeta::Empty{});
        module = std::make_shared<TutorialModuleImpl>(proxy, nullptr, flags, meta, overlay);
        app.tutorialModule = module;
        Register(LessonId(40), [this, awaitedByNextStep](std::shared_ptr<const LessonStartContext> ctx) {
            auto lesson = std::make_shared<ScriptLesson>(LessonId(40), std::move(ctx), std::vector<T>{T::playerWinLevel});
            lesson->Step(awaitedByNextStep ? T::playerWinLevel : T::guestSpawned, nullptr, nullptr, nullptr,
                         [this](Core::App&) { ran.push_back("post 0"); });
            lesson->Step(T::roomCleaned, nullptr, nullptr, nullptr, [this](Core::App&) { ran.push_back("post 1"); });
            return lesson;
        });
        module->StartLesson(LessonId(40), nullptr);
        // If step 0 waits for guestSpawned, this trigger finishes the lesson and no step runs. If
        // step 0 waits for playerWinLevel itself, the step takes the trigger first, runs "post 0"
        // and, being the last step, finishes the lesson. Both ways record 40.
        Trigger(T::playerWinLevel);
        EXPECT_EQ(ran, awaitedByNextStep ? std::vector<std::string>{"post 0"} : std::vector<std::string>{});
        EXPECT_FALSE(module->isBusy());
        EXPECT_EQ(player->tutorial.lastCompletedLessonId, 40);
        // A step after one that awaits the pre-complete trigger is refused.
        EXPECT_EQ(module->lessons().Find(LessonId(40))->make(nullptr)->stepInfos().size(), awaitedByNextStep ? 1u : 2u);
    }
}

TEST_F(ModuleTest, AnInterruptTriggerStopsTheLessonRecordingNothing) {
    RegisterThreeSteps(LessonId(20), {}, {T::playerLoseLevel});
    ASSERT_TRUE(module->TryStartTutorial(S::metaOpened, nullptr));
    // Passing false sets disableGameInput to true. The last check below then shows that the stop
    // turned input on again.
    flags->SetGameInputState(false);
    Trigger(T::playerLoseLevel);
    EXPECT_FALSE(module->isBusy());
    EXPECT_FALSE(overlay->IsVisible()) << "the open bubble is hidden";
    // Hiding completes the bubble's task just as a tap does, so the step may resume here. Without
    // this frame the next check would pass before the step had its chance to run.
    Frames(1);
    EXPECT_TRUE(ran.empty()) << "the hidden bubble's post action does not run";
    EXPECT_EQ(player->tutorial.lastCompletedLessonId, 0);
    EXPECT_FALSE(flags->disableGameInput.Value());
}

TEST_F(ModuleTest, AStopDuringAStepsDelayEndsItWithoutOverlayOrPostAction) {
    Register(LessonId(20), [this](std::shared_ptr<const LessonStartContext> ctx) {
        auto lesson = std::make_shared<ScriptLesson>(LessonId(20), std::move(ctx));
        // The last argument delays the step by one second, so no bubble is open yet when
        // StartLesson returns.
        lesson->Step(std::nullopt, nullptr, Bubble(), nullptr, [this](Core::App&) { ran.push_back("post"); }, 1.0f);
        return lesson;
    });
    Platform::LogCapture log;
    module->StartLesson(LessonId(20), nullptr);
    // Ten frames of 1/30 s are about 0.33 s, so the stop falls within the delay of 1 s.
    Frames(10);
    module->StopLesson();
    // Forty more frames bring the total to about 1.67 s, well past the moment when the bubble
    // would have opened.
    Frames(40);
    EXPECT_TRUE(overlay->shown.empty());
    EXPECT_TRUE(ran.empty());
    EXPECT_FALSE(log.Contains("SHOW OVERLAY"));
    // The delayed step finds that its lesson is over and logs the skip in place of showing its
    // overlay.
    EXPECT_TRUE(log.Contains("lessonId: tutorialLesson_02_FirstMetaEnter - SKIP ACTIVATION - stepIdx:0 "));
}

TEST_F(ModuleTest, AFinishRunsTheCommandTheEventThePostActionAndTheContextsActionInThisOrder) {
    Register(LessonId(30), [this](std::shared_ptr<const LessonStartContext> ctx) {
        auto lesson = std::make_shared<ScriptLesson>(LessonId(30), std::move(ctx));
        // With no trigger, condition, overlay or delay, the step ends at once, so the whole lesson
        // finishes inside StartLesson and no frame is run.
        lesson->Step(std::nullopt, nullptr, nullptr, nullptr, nullptr);
        lesson->onPostAction = [this](Core::App&) {
            // The record is read when the hook runs, so "recorded 30" proves that the completion
            // was stored before the lesson's post action.
            ran.push_back("lesson post action, recorded " + std::to_string(player->tutorial.lastCompletedLessonId));
        };
        return lesson;
    });
    // The event is raised after the module has let the lesson go. The bool is converted to an int,
    // so the text ends in 0 or 1.
    const auto finished = Model::GameEvents::GameEvents<Model::GameEvents::Events::TutorialLessonFinishedEvent>::Add(
        [this](const auto&) { ran.push_back("finished event, busy " + std::to_string(module->isBusy())); });
    // The last argument is an action that belongs to this one start. It runs after everything the
    // lesson itself does at its end.
    auto ctx = std::make_shared<const LessonStartContext>(S::levelStart, std::nullopt, false, nullptr,
                                                          [this](Core::App&) { ran.push_back("context action"); });
    module->StartLesson(LessonId(30), ctx);
    // The listener captures the fixture and sits on a static bus, so it must be removed before the
    // fixture is destroyed.
    Model::GameEvents::GameEvents<Model::GameEvents::Events::TutorialLessonFinishedEvent>::Remove(finished);
    EXPECT_EQ(ran, (std::vector<std::string>{"finished event, busy 0", "lesson post action, recorded 30", "context action"}));
}

TEST_F(ModuleTest, AnErrorInAStepEndsTheLessonAndGivesTheGameBack) {
    Register(LessonId(20), [](std::shared_ptr<const LessonStartContext> ctx) {
        auto lesson = std::make_shared<ScriptLesson>(LessonId(20), std::move(ctx));
        lesson->Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& a) {
            // These are the fixture's own flags, reached through the app, which is why the checks
            // below can read them from flags.
            a.tutorialModule->tutorAppFlags().SetGameInputState(false);
            a.tutorialModule->tutorAppFlags().disableGameTimer = true;
        });
        // The pre action throws while step 0 still holds input and timer, so the lesson cannot
        // release them itself.
        lesson->Step(T::guestSpawned, nullptr, nullptr,
                     [](Core::App&, const std::any&) { throw std::runtime_error("no guest at the desk"); }, nullptr);
        return lesson;
    });
    Platform::LogCapture log;
    module->StartLesson(LessonId(20), nullptr);
    EXPECT_TRUE(flags->disableGameInput.Value());
    // The exception does not leave this call. The module logs its text, ends the lesson and resets
    // the flags.
    Trigger(T::guestSpawned);
    Frames(1);
    EXPECT_FALSE(module->isBusy());
    EXPECT_FALSE(flags->disableGameInput.Value());
    EXPECT_FALSE(flags->disableGameTimer);
    EXPECT_TRUE(log.Contains("no guest at the desk"));
    EXPECT_EQ(player->tutorial.lastCompletedLessonId, 0);
}

TEST_F(ModuleTest, ALessonThatCannotStartLeavesTheModuleIdle) {
    Register(LessonId(20), [](std::shared_ptr<const LessonStartContext> ctx) {
        return std::make_shared<ScriptLesson>(LessonId(20), std::move(ctx));  // no steps
    });
    Register(LessonId(30), [](std::shared_ptr<const LessonStartContext> ctx) {
        auto lesson = std::make_shared<ScriptLesson>(LessonId(30), std::move(ctx));
        // This step has no trigger, so its pre action throws while StartLesson is still on the
        // stack.
        lesson->Step(std::nullopt, nullptr, nullptr, [](Core::App&, const std::any&) { throw std::runtime_error("boom"); },
                     nullptr);
        return lesson;
    });
    Platform::LogCapture log;
    // A lesson without steps cannot start. The error is logged and StartLesson returns normally.
    module->StartLesson(LessonId(20), nullptr);
    EXPECT_FALSE(module->isBusy());
    EXPECT_TRUE(log.Contains("StartLesson error: "));
    module->StartLesson(LessonId(30), nullptr);
    EXPECT_FALSE(module->isBusy()) << "an error in the first step's activation inside Start";
    // An unknown id is the caller's mistake and is thrown to the caller, unlike errors raised by a
    // lesson, which are logged.
    EXPECT_THROW(module->StartLesson(LessonId(50), nullptr), std::out_of_range);
}

TEST_F(ModuleTest, AFinishReportOfAnEndedLessonFinishesNothing) {
    // Step 0's post action fires the trigger of step 1, which then runs nested; step 1
    // has a bubble still open when step 0's finish ends the lesson.
    Register(LessonId(20), [](std::shared_ptr<const LessonStartContext> ctx) {
        auto lesson = std::make_shared<ScriptLesson>(LessonId(20), std::move(ctx));
        lesson->Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& a) {
            // The app holds the module by its interface, so the cast is needed to reach the
            // trigger handler. The call returns while step 1's bubble is still open, and step 0
            // finishes after it.
            dynamic_cast<TutorialModuleImpl&>(*a.tutorialModule)
                .OnTutorialTriggerEvent(Model::GameEvents::Events::TutorialTriggerEvent(T::guestSpawned, {}));
        });
        lesson->Step(T::guestSpawned, nullptr, Bubble(), nullptr, nullptr);
        return lesson;
    });
    RegisterThreeSteps(LessonId(30));
    module->StartLesson(LessonId(20), nullptr);
    // Step 1 was already activated from inside step 0, so when step 0 reports its finish nothing
    // is left to wait for. The lesson counts as completed although step 1's bubble was never
    // tapped.
    EXPECT_FALSE(module->isBusy()) << "step 0's finish found no step waiting";
    EXPECT_EQ(player->tutorial.lastCompletedLessonId, 20);
    module->StartLesson(LessonId(30), nullptr);  // its bubble replaces the nested one
    // The nested step's wait is over by now, and this frame lets it report its finish. The report
    // belongs to lesson 20, so it must not touch lesson 30, which runs now.
    Frames(1);
    EXPECT_TRUE(module->isBusy()) << "the nested step's late finish must not end lesson 30";
    EXPECT_EQ(module->currentLessonId(), LessonId(30));
}

TEST_F(ModuleTest, ATriggerThatNeverComesStopsTheLessonAfterTheWatchdogsTimeWithInputOff) {
    RegisterThreeSteps(LessonId(20));
    module->StartLesson(LessonId(20), nullptr);
    overlay->Tap();
    Frames(1);
    // Input goes off only after step 0 is done, so the time below is spent waiting for step 1's
    // guestSpawned with the player locked out.
    flags->SetGameInputState(false);
    Platform::LogCapture log;
    // 340 passes of 0.5 s make 170 s, and the lesson must still be running. The next loop adds 15
    // s, so the limit lies between 170 and 185 s.
    for (int i = 0; i < 170 * 2; ++i) {
        Frames(1, 0.5f);
        Update();
    }
    EXPECT_TRUE(module->isBusy()) << "not yet";
    for (int i = 0; i < 30; ++i) {
        Frames(1, 0.5f);
        Update();
    }
    EXPECT_FALSE(module->isBusy());
    // Step indexes in the log count from 0, so 1 is the step that waits for guestSpawned.
    EXPECT_TRUE(log.Contains("WATCHDOG - nextStepIdx:1"));
    EXPECT_FALSE(flags->disableGameInput.Value());
}

TEST_F(ModuleTest, AStepWhoseTriggerCannotComeAnyMoreEndsTheLessonAtOnceAndGivesTheLevelBack) {
    // Captured by reference, so the test can change the answer while the lesson is already
    // waiting.
    bool guestLeft = false;
    Register(LessonId(20), [&guestLeft](std::shared_ptr<const LessonStartContext> ctx) {
        auto lesson = std::make_shared<ScriptLesson>(LessonId(20), std::move(ctx));
        lesson->Step(std::nullopt, nullptr, nullptr, nullptr, nullptr);
        lesson->Step(T::guestWaitForCheckIn, nullptr, Bubble(), nullptr, nullptr);
        // The predicate is consulted while step 1 waits. False keeps the lesson going, and true
        // ends it in the next Update.
        lesson->GiveUpWhen([&guestLeft](Core::App&) { return guestLeft; });
        return lesson;
    });
    module->StartLesson(LessonId(20), nullptr);
    flags->SetGameInputState(false);
    Platform::LogCapture log;
    // Three frames are far short of the watchdog's time, so the end seen below can only come from
    // the predicate.
    Frames(3);
    Update();
    EXPECT_TRUE(module->isBusy()) << "its guest is still on the way";
    guestLeft = true;
    Update();
    EXPECT_FALSE(module->isBusy());
    EXPECT_TRUE(log.Contains("CANNOT COME - nextStepIdx:1 waits for triggerId:guestWaitForCheckIn"));
    EXPECT_FALSE(flags->disableGameInput.Value());
    EXPECT_NE(player->tutorial.lastCompletedLessonId, 20) << "given up, not completed";
}

// A lesson's own end runs once on every road out of it, after the flags' reset, so a
// switch that reset keeps (the capsule sleep) can be undone by the lesson itself.
TEST_F(ModuleTest, TheLessonsOwnEndRunsOnceOnEveryRoadOutOfIt) {
    // The roads are a finishing trigger, an interrupting trigger, a start of another lesson, an
    // exception in a step, and a direct stop.
    enum class Road { preComplete, interrupt, replaced, failedStep, stopped };
    for (const Road road : {Road::preComplete, Road::interrupt, Road::replaced, Road::failedStep, Road::stopped}) {
        SCOPED_TRACE(static_cast<int>(road));
        // A fresh registry and module in each pass keep lesson 40 of one road from meeting that of
        // the next.
        meta = std::make_shared<LessonsMeta>(LessonsMeta::Empty{});
        module = std::make_shared<TutorialModuleImpl>(proxy, nullptr, flags, meta, overlay);
        app.tutorialModule = module;
        int ended = 0;
        std::optional<float> sleepAtEnd;
        Register(LessonId(40), [&](std::shared_ptr<const LessonStartContext> ctx) {
            auto lesson = std::make_shared<ScriptLesson>(LessonId(40), std::move(ctx), std::vector<T>{T::playerWinLevel},
                                                         std::vector<T>{T::playerLoseLevel});
            // Runs inside StartLesson, so the capsule sleep is already 5 when any road begins, and
            // the lesson then waits at step 1.
            lesson->Step(std::nullopt, nullptr, nullptr, nullptr, [this](Core::App&) { flags->timingsSleepInCapsule = 5; });
            // Throws only on the failedStep road, the one that fires guestSpawned.
            lesson->Step(T::guestSpawned, nullptr, nullptr, nullptr, [](Core::App&) { throw std::runtime_error("broken"); });
            // None of the roads reaches this step. It keeps step 1 from being the last one.
            lesson->Step(T::roomCleaned, nullptr, nullptr, nullptr, nullptr);
            lesson->onEnded = [&, this](Core::App&) {
                ++ended;
                sleepAtEnd = flags->timingsSleepInCapsule;
                // This holds on the replaced road too: the old lesson's end runs before lesson 50
                // takes its place.
                EXPECT_FALSE(module->isBusy()) << "the module has let the lesson go";
                // The lesson clears what the flags' reset leaves alone. Without this the sleep of
                // 5 would outlive the lesson and fail the check after the switch.
                flags->timingsSleepInCapsule.reset();
            };
            return lesson;
        });
        // Needed by the replaced road only, which starts it while lesson 40 is waiting.
        RegisterThreeSteps(LessonId(50));
        Platform::LogCapture log;
        module->StartLesson(LessonId(40), nullptr);
        ASSERT_TRUE(module->isBusy());
        switch (road) {
            case Road::preComplete: Trigger(T::playerWinLevel); break;
            case Road::interrupt: Trigger(T::playerLoseLevel); break;
            case Road::replaced: module->StartLesson(LessonId(50), nullptr); break;
            case Road::failedStep: Trigger(T::guestSpawned); break;
            case Road::stopped: module->StopLesson(); break;
        }
        EXPECT_EQ(ended, 1);
        // The optional is empty until the hook runs, so the comparison also fails if the hook was
        // never called.
        EXPECT_EQ(sleepAtEnd, 5.0f) << "the flags' reset keeps the capsule sleep";
        EXPECT_FALSE(flags->timingsSleepInCapsule);
        if (road == Road::replaced) EXPECT_EQ(module->currentLessonId(), LessonId(50));
        else EXPECT_FALSE(module->isBusy());
        // On the replaced road this stops lesson 50, and on the others nothing is running. Neither
        // case may call lesson 40's hook again.
        module->StopLesson();
        EXPECT_EQ(ended, 1) << "never twice";
    }
}

// A step that counts triggers hears the ones that came while a bubble was shown, which a
// step waiting for the trigger itself would have lost.
TEST_F(ModuleTest, AStepCountingTriggersHearsTheOnesThatCameWhileABubbleWasShown) {
    // One tally serves all three conditions. It must exist before the first guest arrives, or that
    // arrival would not be counted.
    auto tally = std::make_shared<Lessons::TriggerTally>();
    Register(LessonId(40), [&](std::shared_ptr<const LessonStartContext> ctx) {
        auto lesson = std::make_shared<ScriptLesson>(LessonId(40), std::move(ctx));
        lesson->Step(std::nullopt, nullptr, Bubble(), nullptr, [this](Core::App&) { ran.push_back("bubble"); });
        // The three steps have no trigger and wait for a count of at least 1, 2 and 3. Passing a
        // step uses up nothing, so two early arrivals satisfy the first two steps.
        for (int n = 1; n <= 3; ++n)
            lesson->Step(std::nullopt, Lessons::TriggerTally::AtLeast(tally, T::guestWaitForCheckIn, n), nullptr, nullptr,
                         [this, n](Core::App&) { ran.push_back("guest " + std::to_string(n)); });
        return lesson;
    });
    // The level's trigger: on the bus, which the tally hears, and to the module.
    auto arrives = [this] {
        Model::GameEvents::Events::TutorialTriggerEvent::Fire(T::guestWaitForCheckIn);
        Trigger(T::guestWaitForCheckIn);
    };
    module->StartLesson(LessonId(40), nullptr);
    // Both guests come while the bubble is open. The module drops the two triggers, but the tally
    // stands at 2.
    arrives();
    arrives();
    overlay->Tap();
    Frames(1);
    // Conditions are looked at again in Update. After two updates the steps for 1 and 2 guests
    // have passed, and the third still lacks a guest.
    Update();
    Update();
    EXPECT_EQ(ran, (std::vector<std::string>{"bubble", "guest 1", "guest 2"}));
    EXPECT_TRUE(module->isBusy()) << "the third guest has not come";
    // The count rises to 3, and the next Update lets the last step through and finishes the
    // lesson.
    arrives();
    Update();
    EXPECT_EQ(ran.back(), "guest 3");
    EXPECT_FALSE(module->isBusy());
    tally->Reset();
    EXPECT_EQ(tally->Count(T::guestWaitForCheckIn), 0);
}

TEST_F(ModuleTest, AStepAfterAPreCompleteTriggersStepIsRefused) {
    Platform::LogCapture log;
    // Steps can be added without a module or a start context, so a null context is enough here.
    ScriptLesson lesson(LessonId(30), nullptr, {T::playerWinLevel});
    lesson.Step(T::playerWinLevel, nullptr, nullptr, nullptr, nullptr);
    // The step before it awaits playerWinLevel, which also completes the lesson, so nothing could
    // follow it. Step logs this and leaves the list as it was, without throwing.
    lesson.Step(std::nullopt, nullptr, nullptr, nullptr, nullptr);
    EXPECT_EQ(lesson.stepInfos().size(), 1u);
    // The message counts steps from 1, so "step 1" is the one at index 0.
    EXPECT_TRUE(log.Contains("Steps in lesson tutorialLesson_03_CoinsGoal are not reachable after step 1!"));
}

TEST_F(ModuleTest, TheResetGivesEveryInputBackAndTellsTheSubscribersEvenWhenNothingChanged) {
    std::vector<bool> heard;
    auto watch = flags->disableGameInput.SubscribeChanges([&](const bool& v) { heard.push_back(v); });
    // Turns disableGameInput to true, which is the first value heard.
    flags->SetGameInputState(false);
    flags->tutorialBoosters.insert(Model::Players::PlayerItemId::gem);
    flags->introducingUpgradesAnimationRunning = true;
    flags->disableDailyBonusPopupAutoOpening = true;
    flags->timingsSleepInCapsule = 5;
    // Not a flag of this object but a state of the player. The reset releases it too, and likewise
    // the tutorial's hold on Interacts below.
    player->SetHoldSyncFlag(true);
    Core::Utils::Engine::Interacts::Disable(Core::Utils::Engine::InteractContext::tutorial);
    flags->SetDefaultFlags();
    EXPECT_EQ(heard, (std::vector<bool>{true, false}));
    EXPECT_TRUE(flags->tutorialBoosters.empty());
    EXPECT_FALSE(flags->introducingUpgradesAnimationRunning);
    EXPECT_FALSE(player->holdSync);
    EXPECT_TRUE(Core::Utils::Engine::Interacts::IsEnabled(Core::Utils::Engine::InteractContext::tutorial));
    // Popup opening and capsule sleep survive the reset, so a lesson that sets them has to undo
    // them itself.
    EXPECT_TRUE(flags->disableDailyBonusPopupAutoOpening) << "outside the reset";
    EXPECT_EQ(flags->timingsSleepInCapsule, 5.0f) << "outside the reset";
    // Input is already on, yet the subscriber hears false once more, so listeners must accept a
    // repeated value.
    flags->SetDefaultFlags();
    EXPECT_EQ(heard, (std::vector<bool>{true, false, false})) << "forced notification";
}

}  // namespace
}  // namespace TutorialTest
