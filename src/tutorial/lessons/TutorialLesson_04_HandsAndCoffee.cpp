/*
 * Teaches carrying two items and then serving a drink, in level 3 started without guests. Zev
 * first fills both hands by himself, the player empties one, and only then is a coffee guest added
 * and put into the first room. Progress hangs on zevTookItem, which is awaited three times: twice
 * for the soap and once for the coffee, so the number of steps waiting for it must match the
 * number of items fetched. Input and timer stay off until the coffee is served.
 */
#include "tutorial/lessons/TutorialLesson_04_HandsAndCoffee.h"

#include "common/App.h"
#include "tutorial/lessons/LessonStepKit.h"

namespace Core::AppModule::Tutorial::Lessons {

using namespace StepKit;
using Model::Director::Upgrades::UpgradeId;
using Model::Players::PlayerItemId;
using A = TutorialActionId;
using T = TutorialTriggerId;

TutorialLesson_04_HandsAndCoffee::TutorialLesson_04_HandsAndCoffee(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_04_HandsAndCoffee, std::move(lctx), false, {T::playerWinLevel},
                     {T::playerLoseLevel, T::admFinishLevel}) {
    // 1. The ordinary start that raised the lesson starts no level.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) { Flags(app).disableLevelStart = true; });
    // 2. The coffee maker unlocked, level 3 started with no guests and its first room shut.
    Step(std::nullopt, nullptr, nullptr, nullptr, [this](Core::App& app) {
        Flags(app).setDisableSync(true);
        // The empty plan keeps guests away until step 10 adds one. The door is shut from a
        // callback handed to the start, as there is no room to act on before the level exists. The
        // unlock is an argument, so it is done before the start itself begins.
        StartLessonLevel(app, *this, 3, {}, [] { FireActionEvents({A::closeFirstRoomDoor}); },
                         UnlockForLessonLevel(app, *this, UpgradeId::esCoffeeMaker));
        // Switched off right with the start, earlier than in the lessons on levels 2 and 6, which
        // wait for the briefing strip to close.
        Flags(app).SetGameInputState(false);
        Flags(app).disableGameTimer = true;
        DecreaseIntroducedUpgradeTiers(app);
    });
    // 3. Its delivery.
    Step(T::readyToIntroduceNewUpgrades, nullptr, nullptr, nullptr,
         [this](Core::App& app) { PlayUpgradeIntroAnimation(app).Forget(); });
    // 4-5. Zev fetches soap for both hands.
    Step(T::levelBriefingStripPopupClosed, nullptr, nullptr, nullptr,
         Fire({A::activateLaundry, A::activateLaundry}), 2.0f);
    // Swallows the first of the two pickups. Without this empty step the two-hands bubble would
    // answer the first soap and appear while one hand is still free.
    Step(T::zevTookItem, nullptr, nullptr, nullptr, nullptr);
    // 6-9. Two hands, and the right one emptied.
    Step(T::zevTookItem, nullptr,
         Bubble("Tutor.04.01.level3.twoHandsBubble.zev.text1", Avatar::zev, AvatarPlace::MiddleLeft), nullptr, nullptr,
         1.0f);
    Step(std::nullopt, nullptr,
         Bubble("Tutor.04.02.level3.twoHandsBubble.zidudi.text", Avatar::zidudi, AvatarPlace::UpperRight), nullptr,
         nullptr);
    // Both hands hold soap here. Dropping the right one frees the hand that the coffee needs in
    // step 13; otherwise the pickup awaited in step 14 could not come.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.04.03.level3.twoHandsTutor.zidudi.text", Avatar::zidudi, AvatarPlace::LowerCenter,
                  HighlightElemId::uiRightHand),
         nullptr, Fire({A::dropRightItem}));
    Step(std::nullopt, nullptr,
         Bubble("Tutor.04.04.level3.twoHandsBubble.zev.text2", Avatar::zev, AvatarPlace::LowerCenter,
                {HighlightElemId::uiRightHand}),
         nullptr, nullptr);
    // 10-11. A coffee guest, straight into the first room.
    Step(std::nullopt, nullptr, nullptr, nullptr, Fire({A::addTutorialCoffeeGuest}));
    // Waits for the spawn because the guest added by the step before does not have to exist at
    // once, and the room can only be given to a guest who is there.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyFirstRoom}));
    // 12-15. The coffee made and served.
    Step(std::nullopt, nullptr,
         Bubble("Tutor.04.05.level3.drinkBubble.zidudi.text1", Avatar::zidudi, AvatarPlace::MiddleCenter,
                {HighlightElemId::hotelFirstRoomPlace}),
         nullptr, nullptr, 0.7f);
    Step(std::nullopt, nullptr,
         Pointing("Tutor.04.06.level3.drinkTutor.zidudi.text1", Avatar::zidudi, AvatarPlace::LowerLeft,
                  HighlightElemId::hotelCoffeeMachinePlace),
         nullptr, Fire({A::activateCoffee}), 0.8f);
    // This pickup is the coffee, the third one in the lesson. The tap on the room then has Zev
    // carry it to the guest.
    Step(T::zevTookItem, nullptr,
         Pointing("Tutor.04.07.level3.drinkTutor.zidudi.text2", Avatar::zidudi, AvatarPlace::LowerCenter,
                  HighlightElemId::hotelFirstRoomPlace),
         nullptr, Fire({A::clickFirstRoom}), 0.1f);
    Step(T::guestReceiveOrder, nullptr,
         Bubble("Tutor.04.08.level3.drinkBubble.zidudi.text2", Avatar::zidudi, AvatarPlace::MiddleCenter), nullptr,
         [](Core::App& app) {
             // The second coffee guest comes in as the player takes over, so there is someone to
             // serve at once. Step 16 adds the third when a guest stands at the desk.
             FireActionEvents({A::addTutorialCoffeeGuest});
             Flags(app).SetGameInputState(true);
             Flags(app).disableGameTimer = false;
         },
         0.3f);
    // 16. One coffee guest more.
    Step(T::guestWaitForCheckIn, nullptr, nullptr, nullptr, Fire({A::addTutorialCoffeeGuest}));
    // 17. The win completes the lesson.
    Step(T::playerWinLevel, nullptr, nullptr, nullptr, nullptr);
}

// Sets up level 3 with 90 coin1 and 1 gem; the list is the same as in the setup of lesson 03.
void TutorialLesson_04_HandsAndCoffee::AdmSetup(Core::App& app) {
    Apply(app, {{{PlayerItemId::coin1, 90}, {PlayerItemId::gem, 1}},
                3,
                {2, 1, 1, 0, 1, 0, 1}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
