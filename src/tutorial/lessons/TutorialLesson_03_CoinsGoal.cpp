/*
 * Runs level 2 around the coins goal, from the delivery of a new upgrade to a guided check-in and
 * the handover. The level start that raised the lesson is blocked first, so the lesson can start
 * the level on its own terms. Guests wait without limit and the input stays off while the player
 * reads; the last bubble's post action lifts all of that together. From then on each awaited desk
 * event brings in one more guest, until the win.
 */
#include "tutorial/lessons/TutorialLesson_03_CoinsGoal.h"

#include "common/App.h"
#include "tutorial/lessons/LessonStepKit.h"

namespace Core::AppModule::Tutorial::Lessons {

using namespace StepKit;
using Model::Director::Upgrades::UpgradeId;
using Model::Players::PlayerItemId;
using A = TutorialActionId;
using T = TutorialTriggerId;

TutorialLesson_03_CoinsGoal::TutorialLesson_03_CoinsGoal(std::shared_ptr<const LessonStartContext> lctx)
    : TutorialLesson(LessonId::tutorialLesson_03_CoinsGoal, std::move(lctx), false, {T::playerWinLevel},
                     {T::playerLoseLevel, T::admFinishLevel}) {
    // 1. The ordinary start that raised the lesson starts no level.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) { Flags(app).disableLevelStart = true; });
    // 2. Level 2 with one guest; the cleaner bought on the hotel view shown a tier lower.
    Step(std::nullopt, nullptr, nullptr, nullptr, [this](Core::App& app) {
        // The lesson passes itself along, so the level is started on its behalf. The input is
        // still on at this point and goes off only in step 4, once the briefing strip has closed.
        StartLessonLevel(app, *this, 2, OneGuestPlan());
        Flags(app).disableGameTimer = true;
        SetJustUnlockedUpgrades({UpgradeId::esCleaner});
        // Has to come before step 3: the delivery shows the cleaner arriving, so the level must
        // first look as it did without the new tier.
        DecreaseIntroducedUpgradeTiers(app);
    });
    // 3. Its delivery.
    Step(T::readyToIntroduceNewUpgrades, nullptr, nullptr, nullptr,
         [this](Core::App& app) { PlayUpgradeIntroAnimation(app).Forget(); });
    // 4. Patient guests, the input off.
    Step(T::levelBriefingStripPopupClosed, nullptr, nullptr, nullptr, [](Core::App& app) {
        // Keeps the only guest from running out of patience while the player reads the bubbles.
        // The handover step takes it back.
        FireActionEvents({A::enableGuestsGreenInfinitePatient});
        Flags(app).SetGameInputState(false);
    });
    // 5-9. The coins goal, the check-in to the third room and the goal slider.
    Step(std::nullopt, nullptr,
         Bubble("Tutor.03.01.level2.earnCoinsBubble.zidudi.text1", Avatar::zidudi, AvatarPlace::MiddleCenter), nullptr,
         nullptr, 5.0f);
    // Uses a condition and not the guestWaitForCheckIn trigger, because the guest can reach the
    // desk while the bubble before is still open, and that event would then be missed.
    Step(std::nullopt, GuestWaitsForCheckIn,
         Pointing("Tutor.03.02.level2.earnCoinsTutor.zidudi.text1", Avatar::zidudi, AvatarPlace::MiddleCenter,
                  HighlightElemId::hotelFirstGuestOnReceptionPlaceChekIn),
         nullptr, Fire({A::activateCheckInGuest}), 0.5f);
    Step(std::nullopt, nullptr,
         Pointing("Tutor.03.03.level2.earnCoinsTutor.zidudi.text2", Avatar::zidudi, AvatarPlace::MiddleCenter,
                  HighlightElemId::hotelThirdRoomPlace),
         nullptr, Fire({A::activateCheckInToThirdRoom}), 0.4f);
    Step(std::nullopt, nullptr,
         Bubble("Tutor.03.04.level2.earnCoinsBubble.zidudi.text2", Avatar::zidudi, AvatarPlace::UpperRight,
                {HighlightElemId::uiGameScreenGoalSlider}),
         nullptr, nullptr, 1.5f);
    Step(std::nullopt, nullptr,
         Bubble("Tutor.03.05.level2.earnCoinsBubble.zidudi.text2", Avatar::zidudi, AvatarPlace::MiddleCenter), nullptr,
         [](Core::App& app) {
             // Patience becomes normal again in the same batch that adds the second guest, so the
             // new one is already played by the usual rules.
             FireActionEvents({A::addTutorialGuest, A::disableGuestsInfinitePatient});
             Flags(app).disableGameTimer = false;
             Flags(app).SetGameInputState(true);
         });
    // 10-12. A guest more at each of the next check-ins and check-outs.
    Step(T::guestWaitForCheckIn, nullptr, nullptr, nullptr, Fire({A::addTutorialGuest}));
    // With the guest of step 2, the one added at the handover and one from each of steps 10 to 12,
    // the lesson brings 1 + 1 + 3 = 5 guests.
    Step(T::guestWaitForCheckOut, nullptr, nullptr, nullptr, Fire({A::addTutorialGuest}));
    Step(T::guestWaitForCheckIn, nullptr, nullptr, nullptr, Fire({A::addTutorialGuest}));
    // 13. The win completes the lesson.
    Step(T::playerWinLevel, nullptr, nullptr, nullptr, nullptr);
}

// Same level as the setup of lesson 02, but with 54 coin1 in place of 124 and a 2 as the first
// entry of the list.
void TutorialLesson_03_CoinsGoal::AdmSetup(Core::App& app) {
    Apply(app, {{{PlayerItemId::coin1, 54}, {PlayerItemId::gem, 1}},
                2,
                {2, 1, 1, 0, 1, 0, 1}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
