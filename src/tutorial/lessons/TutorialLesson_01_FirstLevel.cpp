/*
 * Builds the guided first level as a list of steps, declared in the constructor and played later.
 * A step can wait for a game trigger, show an overlay and then run a post action; without a
 * trigger it follows on from the step before it. While the level's own input is off, the overlays
 * take the player's taps, and the action events fired afterwards make the game do what each tap
 * stood for. Input and timer go off in the first step and come back in the last but one, so the
 * steps between them rely on both being off.
 */
#include "tutorial/lessons/TutorialLesson_01_FirstLevel.h"

#include <vector>

#include "common/App.h"
#include "common/Main.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialModule.h"
#include "foundation/events/EventsTutorial.h"
#include "foundation/texts/TextId.h"
#include "level/planning/scenario/GuestPlan.h"
#include "level/planning/scenario/Scenario.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/start/CustomLevelStart.h"
#include "tutorial/lessons/LessonStepKit.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using View::Components::HighlightElemId;
using View::Components::TutorialKit::Avatar;
using View::Components::TutorialKit::AvatarPlace;
using View::Components::TutorialKit::ExitRule;
using View::Components::TutorialKit::TutorialOverlayOptions;
using Model::Players::PlayerItemId;
using A = TutorialActionId;
using T = TutorialTriggerId;

constexpr HighlightElemId firstGuestAtCheckIn = HighlightElemId::hotelFirstGuestOnReceptionPlaceChekIn;
constexpr HighlightElemId firstGuestAtCheckOut = HighlightElemId::hotelFirstGuestOnReceptionPlaceChekOut;
constexpr HighlightElemId laundry = HighlightElemId::hotelLaundryPlace;
// One room carries the whole stay: the guest is checked into it in step 4, Zev is shown with it in
// step 7 and takes the soap there in step 9. Pointing one of these steps at another room would
// break the story.
constexpr HighlightElemId secondRoom = HighlightElemId::hotelSecondRoomPlace;
constexpr HighlightElemId zev = HighlightElemId::characterZev;
constexpr HighlightElemId goalSlider = HighlightElemId::uiGameScreenGoalSlider;
constexpr HighlightElemId guestCount = HighlightElemId::uiGameScreenGuestCount;

// A plain bubble: closed by a tap anywhere.
TutorialLesson::Overlay Bubble(Core::Nls::TextId0 message, Avatar avatar, std::vector<HighlightElemId> elements = {}) {
    return std::make_shared<const TutorialOverlayOptions>(message, std::move(elements), avatar, AvatarPlace::MiddleCenter,
                                                          ExitRule::tapOnScreen);
}

// The same tap-anywhere bubble for steps that need the avatar away from the middle, so that it
// does not cover what is highlighted. Here the elements must be given; the shorter overload may
// leave them out.
TutorialLesson::Overlay Bubble(Core::Nls::TextId0 message, Avatar avatar, AvatarPlace place,
                               std::vector<HighlightElemId> elements) {
    return std::make_shared<const TutorialOverlayOptions>(message, std::move(elements), avatar, place,
                                                          ExitRule::tapOnScreen);
}

// A pointing step: the hand on the element, closed by a tap on it.
TutorialLesson::Overlay Pointing(Core::Nls::TextId0 message, Avatar avatar, AvatarPlace place, HighlightElemId element) {
    // With tapOnElement a tap elsewhere does not close the overlay, so the post action behind it
    // runs only after the player has found the right place. The last argument asks for the hand,
    // which the bubbles leave out.
    return std::make_shared<const TutorialOverlayOptions>(message, std::vector<HighlightElemId>{element}, avatar, place,
                                                          ExitRule::tapOnElement, std::nullopt, true);
}

// Hands out a reference, so a write through it changes the module's own flags and not a copy. The
// tutorial module must exist by the time a step runs.
TutorAppFlags& Flags(Core::App& app) { return app.tutorialModule->tutorAppFlags(); }

TutorialLesson::PostAction Fire(A action) {
    // The action is captured by value because the lambda runs long after Fire has returned; a
    // reference to the parameter would dangle by then.
    return [action](Core::App&) { TutorialLesson::FireActionEvents({action}); };
}

}  // namespace

// Only records the steps; no level starts until the first step's post action runs. The base gets
// two trigger lists, the win in the first, and the loss and admFinishLevel in the second. Steps
// play in the order they are added here, so moving one changes which event the next one waits for.
TutorialLesson_01_FirstLevel::TutorialLesson_01_FirstLevel(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_01_FirstLevel, std::move(lctx), false, {T::playerWinLevel},
                     {T::playerLoseLevel, T::admFinishLevel}) {
    // Read from the base's member, since lctx was already moved into the base and is empty here.
    // The lambda below keeps its own shared pointer, so the context stays alive until the step
    // runs.
    const auto context = lessonContext;
    // 1. The level with its one guest, input and timer off.
    Step(std::nullopt, nullptr, nullptr, nullptr, [context](Core::App& app) {
        using namespace Model::Director::Scenario;
        // A single plan in the list gives the level exactly one guest, so the check-in and
        // check-out triggers awaited below can only come from that guest.
        std::vector<GuestPlanPtr> plans{std::make_shared<const GuestPlan>(1, 0)};
        Core::PlayerLevelStart start;
        start.levelNum = 1;
        start.customScenario = Scenario::CreateTutorial(plans);
        start.runningTutorId = LessonId::tutorialLesson_01_FirstLevel;
        // Stays empty unless the lesson was started with a custom level start, which is then
        // copied, leaving the shared context untouched.
        std::optional<Model::Level::CustomLevelStart> overrideStart;
        if (context->customLevelStart) overrideStart = *context->customLevelStart;
        // The start is not awaited: the step goes on at once, and the next one waits for the
        // briefing strip to close instead. Both arguments are moved in, so neither may be used
        // after this line.
        app.main()->StartPlayerLevel2(std::move(start), std::move(overrideStart)).Forget();
        // The two switches read opposite ways: false turns the input off here, while true turns
        // the timer off on the next line.
        Flags(app).SetGameInputState(false);
        Flags(app).disableGameTimer = true;
    });
    // 2. Zidudi says hello.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble(Core::Nls::TextId0("Tutor.01.01.level1.helloBubble.zidudi.text"), Avatar::zidudi), nullptr, nullptr);
    // 3. The guest at the desk.
    Step(T::guestWaitForCheckIn, nullptr,
         Pointing(Core::Nls::TextId0("Tutor.01.02.level1.checkInTutor.zidudi.text1"), Avatar::zidudi,
                  AvatarPlace::MiddleLeft, firstGuestAtCheckIn),
         nullptr, Fire(A::activateCheckInGuest), 0.75f);
    // 4. The second room.
    Step(std::nullopt, nullptr,
         Pointing(Core::Nls::TextId0("Tutor.01.03.level1.checkInTutor.zidudi.text2"), Avatar::zidudi,
                  AvatarPlace::MiddleRight, secondRoom),
         nullptr, Fire(A::activateCheckInToSecondRoom), 0.6f);
    // 5. A say cloud as the guest leaves the room.
    Step(T::guestMoveToCheckOut, nullptr, nullptr, nullptr, [](Core::App&) {
        // A say cloud is raised as a game event and not as an overlay, so this step waits for no
        // tap and the guest keeps walking to the desk meanwhile.
        Model::GameEvents::Events::CharacterSayEvent::FireZidudiSay(
            Core::Nls::TextId0("Tutor.01.04.level1.checkOutBuble.zidudi.text"), 3);
    });
    // 6. The check-out at the desk: the guest waits at the desk's check-out place, not where
    // they checked in.
    Step(T::guestWaitForCheckOut, nullptr,
         Pointing(Core::Nls::TextId0("Tutor.01.05.level1.checkOutTutor.zidudi.text"), Avatar::zidudi,
                  AvatarPlace::MiddleLeft, firstGuestAtCheckOut),
         nullptr, Fire(A::activateCheckOutGuest), 0.2f);
    // 7. Zev and the room he is to clean.
    Step(std::nullopt, nullptr,
         Bubble(Core::Nls::TextId0("Tutor.01.06.level1.helloBubble.zev.text"), Avatar::zev, AvatarPlace::UpperCenter,
                {zev, secondRoom}),
         nullptr, nullptr, 4.8f);
    // 8. Soap from the laundry.
    Step(std::nullopt, nullptr,
         Pointing(Core::Nls::TextId0("Tutor.01.07.level1.soapTutor.zev.text1"), Avatar::zev, AvatarPlace::LowerRight,
                  laundry),
         nullptr, Fire(A::activateLaundry));
    // 9. The soap to the room.
    Step(T::zevTookItem, nullptr,
         Pointing(Core::Nls::TextId0("Tutor.01.08.level1.soapTutor.zev.text2"), Avatar::zev, AvatarPlace::MiddleRight,
                  secondRoom),
         nullptr, Fire(A::clickSecondRoom));
    // 10. Zev steps back from the clean room.
    Step(T::roomCleaned, nullptr, nullptr, nullptr, Fire(A::zevStepBack));
    // 11-14. The goal, the guests, and the level handed over.
    Step(std::nullopt, nullptr, Bubble(Core::Nls::TextId0("Tutor.01.09.level1.soapBubble.zev.text"), Avatar::zev), nullptr,
         nullptr, 1.0f);
    // The slider is highlighted only to be looked at: being a bubble, the step closes on a tap
    // anywhere and fires no action.
    Step(std::nullopt, nullptr,
         Bubble(Core::Nls::TextId0("Tutor.01.10.level1.mainObjectivePanelBuble.zidudi.text"), Avatar::zidudi, {goalSlider}),
         nullptr, nullptr);
    Step(std::nullopt, nullptr,
         Bubble(Core::Nls::TextId0("Tutor.01.11.level1.guestsPanelBubble.zidudi.text"), Avatar::zidudi, {guestCount}),
         nullptr, nullptr);
    Step(std::nullopt, nullptr, Bubble(Core::Nls::TextId0("Tutor.01.12.level1.gameBubble.zidudi.text"), Avatar::zidudi),
         nullptr, [](Core::App& app) {
             // Runs once the last bubble is tapped away. The tutorial guest is added before the
             // new scenario is made, so that the planned guests come after it.
             FireActionEvents({A::addTutorialGuest});
             // The level asks for more guests than the lesson's two: the rest of it is
             // planned anew behind the tutorial guest, as every release step does.
             if (auto* game = app.main()->game()) game->scenario.CreateAndUseNewScenario(nullptr, true);
             // Undoes both switches of step 1. These lines stand outside the check for a running
             // game, so the player gets input and timer back even when there was no scenario to
             // plan.
             Flags(app).SetGameInputState(true);
             Flags(app).disableGameTimer = false;
         });
    // 15. The win completes the lesson.
    Step(T::playerWinLevel, nullptr, nullptr, nullptr, nullptr);
}

// Puts the player in the state this lesson expects: 100 coin1, 1 gem and level 1. The last list is
// positional, so its entries must keep their order.
void TutorialLesson_01_FirstLevel::AdmSetup(Core::App& app) {
    StepKit::Apply(app, {{{PlayerItemId::coin1, 100}, {PlayerItemId::gem, 1}},
                1,
                {1, 1, 1, 0, 1, 0, 1}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
