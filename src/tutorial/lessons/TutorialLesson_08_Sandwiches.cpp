/*
 * Takes over an ordinary level start, replaces it with a lesson level that has no planned guests,
 * and then feeds in one guest by hand. Each action that depends on the game's progress waits for a
 * trigger: the briefing closed, the guest spawned, the item taken, the order received. Input and
 * timer are off from the level's start until the order is served, so the game advances through the
 * actions the steps fire. The closing part of step 8 returns the level to normal play.
 */
#include "tutorial/lessons/TutorialLesson_08_Sandwiches.h"

#include "common/App.h"
#include "tutorial/lessons/LessonStepKit.h"

namespace Core::AppModule::Tutorial::Lessons {

using namespace StepKit;
using Model::Director::Upgrades::UpgradeId;
using Model::Players::PlayerItemId;
using A = TutorialActionId;
using T = TutorialTriggerId;

// The trigger levelWinPopupClosed is given to the base class and is also what the last step waits
// for; keep the two in agreement.
TutorialLesson_08_Sandwiches::TutorialLesson_08_Sandwiches(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_08_Sandwiches, std::move(lctx), false, {T::levelWinPopupClosed},
                     {T::playerLoseLevel, T::admFinishLevel}) {
    // 1. The ordinary start that raised the lesson starts no level.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) { Flags(app).DisableLevelStart(); });
    // 2. The sandwich maker unlocked, level 9 started with no guests and its first room shut.
    Step(std::nullopt, nullptr, nullptr, nullptr, [this](Core::App& app) {
        // Arguments are evaluated before the call, so the sandwich maker is unlocked before
        // StartLessonLevel begins. The door action is handed over as a callback and does not run
        // on this line. Capturing this requires the lesson to outlive its steps.
        StartLessonLevel(app, *this, 9, {}, [] { FireActionEvents({A::closeFirstRoomDoor}); },
                         UnlockForLessonLevel(app, *this, UpgradeId::esSandwichMaker), ContextBoosters(*this));
        Flags(app).SetGameInputState(false);
        Flags(app).SetGameTimerState(false);
    });
    // 3-4. A patient sandwich guest, straight into the first room.
    Step(T::levelBriefingStripPopupClosed, nullptr, nullptr, nullptr,
         Fire({A::addTutorialSandwichGuest, A::enableGuestsGreenInfinitePatient}), 1.0f);
    // The guest was only requested in the step before; waiting for the spawn gives the room action
    // a guest to place.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyFirstRoom}));
    // 5-8. The sandwich made in the kitchen and served.
    Step(std::nullopt, nullptr,
         Bubble("Tutor.08.01.level9.sandwichBubble.zidudi.text1", Avatar::zidudi, AvatarPlace::MiddleRight,
                {HighlightElemId::hotelFirstRoomPlace}),
         nullptr, nullptr, 1.2f);
    Step(std::nullopt, nullptr,
         Pointing("Tutor.08.02.level9.sandwichTutor.zidudi.text1", Avatar::zidudi, AvatarPlace::LowerRight,
                  HighlightElemId::hotelKitchenPlace),
         nullptr, Fire({A::activateKitchen}), 0.3f);
    // The kitchen's action takes time to yield the item, so the room is pointed at only once
    // zevTookItem has fired.
    Step(T::zevTookItem, nullptr,
         Pointing("Tutor.08.03.level9.sandwichTutor.zidudi.text2", Avatar::zidudi, AvatarPlace::LowerCenter,
                  HighlightElemId::hotelFirstRoomPlace),
         nullptr, Fire({A::clickFirstRoom}));
    Step(T::guestReceiveOrder, nullptr,
         Bubble("Tutor.08.04.level9.sandwichBubble.zidudi.text2", Avatar::zidudi, AvatarPlace::MiddleCenter), nullptr,
         [](Core::App& app) {
             // Endless patience ends together with the lock on input and timer. The level began
             // with an empty plan, so the guests for the rest of it are planned here.
             FireActionEvents({A::disableGuestsInfinitePatient});
             Flags(app).SetGameInputState(true);
             Flags(app).SetGameTimerState(true);
             PlanRestOfLevel(app, true);
         },
         0.5f);
    // 9. The closed level-win popup completes the lesson.
    Step(T::levelWinPopupClosed, nullptr, nullptr, nullptr, nullptr);
}

void TutorialLesson_08_Sandwiches::AdmSetup(Core::App& app) {
    Apply(app, {{{PlayerItemId::coin1, 338}, {PlayerItemId::gem, 7}, {PlayerItemId::speedBooster, 3}},
                9,
                {2, 1, 1, 1, 1, 1, 1}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
