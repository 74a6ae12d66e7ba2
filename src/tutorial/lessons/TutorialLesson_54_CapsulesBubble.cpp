/*
 * Teaches the sleep capsules with a single planned guest, from check-in through powering and
 * sleeping to check-out and cleaning. The constructor describes the tutorial level, opens it, and
 * then lists the steps in playing order. Two pieces of state outlive a single step: the tally of
 * triggers, which remembers an early arrival at the desk, and the app-wide sleep timing, which is
 * shortened for this guest and must be cleared again. The helpers reach the flags and the guest
 * through the app at the moment a step runs, so no pointer to a guest is kept between steps.
 */
#include "tutorial/lessons/TutorialLesson_54_CapsulesBubble.h"

#include <vector>

#include "common/App.h"
#include "common/Main.h"
#include "common/TutorAppFlags.h"
#include "common/TutorialModule.h"
#include "common/UpgradeId.h"
#include "level/planning/scenario/GuestPlannedOrder.h"
#include "level/runtime/game/Game.h"
#include "level/runtime/guests/GuestCtl.h"
#include "level/runtime/scenario/Scenario.h"
#include "level/runtime/scenario/ScenarioPlayer.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using Model::Director::Scenario::GuestPlan;
using Model::Director::Scenario::GuestSpecialOrder;
using A = TutorialActionId;
using T = TutorialTriggerId;
using E = View::Components::HighlightElemId;
using U = Model::Director::Upgrades::UpgradeId;
using enum View::Components::TutorialKit::AvatarPlace;
using View::Components::TutorialKit::Avatar::zidudi;
using View::Components::TutorialKit::Avatar::zev;

// Returned by reference so that the writes below change the module's own flags and not a copy.
TutorAppFlags& Flags(Core::App& app) { return app.tutorialModule->tutorAppFlags(); }

// The first of the running level's live guests: the tutorial guest.
Model::Game::Guest::GuestCtl* FirstGuest(Core::App& app) {
    // Null comes back when no game runs, the scenario has no player, the guest list is empty or
    // the front guest is not a GuestCtl. Callers test for it and then skip their action.
    auto* game = app.main()->game();
    if (!game || !game->scenario.player) return nullptr;
    const auto& guests = game->scenario.player->Guests();
    return guests.empty() ? nullptr : dynamic_cast<Model::Game::Guest::GuestCtl*>(guests.front().get());
}

}  // namespace

TutorialLesson_54_CapsulesBubble::TutorialLesson_54_CapsulesBubble(std::shared_ptr<const LessonStartContext> lctx)
    : TakeoverLesson(LessonId::tutorialLesson_54_CapsulesBubble, std::move(lctx)) {
    TutorialLevel level;
    level.hotel = 6;
    level.upgrades = {U::nlSleepCapsules};
    // The plan carries no ordinary orders, hence the nullptr; the capsule is asked for through the
    // special order.
    level.guests = {std::make_shared<const GuestPlan>(1, 5, nullptr, 3, GuestSpecialOrder::sleepCapsule)};
    level.level = 2;
    level.recommendedLevel = 3;
    // The description is moved away here, so any change to the level has to be made above this
    // line.
    OpenTutorialLevel(std::move(level));
    // 4-5. The guest who wants a capsule, pointed out through its lose-reason mark.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, [](Core::App& app) {
        // The mark must be set before the next step, whose bubble is anchored to loseLevelGuest.
        if (auto* guest = FirstGuest(app)) guest->SetGuestAsLoseReason();
    });
    Step(std::nullopt, nullptr, Bubble("Tutor.54.01.hotel6Level2.sleepCapsulesBubble.zidudi.text", zidudi, MiddleCenter,
                                       E::loseLevelGuest),
         nullptr,
         [](Core::App& app) {
             // Runs once the bubble is done with the mark. The guest is looked up afresh, as six
             // seconds or more have passed since it spawned.
             if (auto* guest = FirstGuest(app)) guest->ApplySecondChance();
         },
         6.0f);
    // 6-8. Check-in to the last capsule, and the capsules powered.
    Step(std::nullopt, TriggerTally::AtLeast(tally, T::guestWaitForCheckIn, 1),
         Pointing("Tutor.54.02.hotel6Level2.sleepCapsulesTutor.zidudi.text", zidudi, MiddleRight,
                  E::hotelFirstThreeGuestsChekIn),
         nullptr, Fire({A::activateCheckInGuest}), 0.5f);
    Step(std::nullopt, nullptr,
         Pointing("Tutor.54.03.hotel6Level2.sleepCapsulesTutor.zidudi.text1", zidudi, MiddleRight, E::hotelCapsulesBubble),
         nullptr, Fire({A::clickLastSleepCapsule}), 0.5f);
    // The short sleep is set together with the button press, ahead of the moment the guest falls
    // asleep. Set in the later guestStartCapsuleSleep step, it would come too late for this guest.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.54.04.hotel6Level2.sleepCapsulesTutor.zidudi.text2", zidudi, MiddleRight,
                  E::hotelCapsulesBubbleBtn),
         nullptr,
         Then({Fire({A::clickSleepCapsuleBtn}), [](Core::App& app) { Flags(app).timingsSleepInCapsule = sleepSeconds; }}),
         2.0f);
    // 9-10. The power's scale, then the sleeper's timer; the short sleep is read as
    // the sleep starts, so it is cleared once it has.
    Step(T::fireplaceFired, nullptr,
         Bubble("Tutor.54.05.hotel6Level2.sleepCapsulesBubble.zidudi.text1", zidudi, MiddleRight,
                E::hotelCapsulesBubbleScale),
         nullptr, Fire({A::clickLastSleepCapsule}), 0.1f);
    Step(T::guestStartCapsuleSleep, nullptr,
         Bubble("Tutor.54.06.hotel6Level2.sleepCapsulesBubble.zidudi.text2", zidudi, MiddleRight,
                E::hotelCapsulesBubbleTimer),
         nullptr, [](Core::App& app) { Flags(app).timingsSleepInCapsule.reset(); }, 0.5f);
    // 11-13. The check-out at the desk.
    Step(T::guestWaitForCheckOut, nullptr,
         Pointing("Tutor.54.07.hotel6Level2.sleepCapsulesTutor.zidudi.text3", zidudi, MiddleCenter,
                  E::hotelFirstGuestOnReceptionPlaceChekOut),
         nullptr, Fire({A::activateCheckInGuest}), 0.1f);
    Step(std::nullopt, nullptr,
         Bubble("Tutor.54.08.hotel6Level2.sleepCapsulesBubble.zidudi.text3", zidudi, MiddleCenter,
                E::hotelFirstGuestOnReceptionPlaceChekOut),
         nullptr, Fire({A::activateCheckOutGuest}), 1.5f);
    // With neither trigger nor condition, a step like this follows the previous one after its
    // delay alone, here 1.5 seconds.
    Step(std::nullopt, nullptr,
         Bubble("Tutor.54.09.hotel6Level2.sleepCapsulesBubble.zidudi.text4", zidudi, MiddleRight, E::hotelCapsulesBubble),
         nullptr, nullptr, 1.5f);
    // 14-16. Zev cleans the capsule; the level is handed over.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.54.10.hotel6Level2.sleepCapsulesTutor.zidudi.text4", zidudi, MiddleCenter, E::hotelLaundryPlace),
         nullptr, Fire({A::activateLaundry}), 0.5f);
    Step(T::zevTookItem, nullptr,
         Pointing("Tutor.54.11.hotel6Level2.sleepCapsulesTutor.zev.text", zev, MiddleLeft, E::hotelCapsulesBubble),
         nullptr, Fire({A::clickLastSleepCapsule}), 0.5f);
    // The clean room ends the guided part: input is returned first, then the tutorial scenario is
    // replaced by the level's own run.
    Step(T::roomCleaned, nullptr, Bubble("Tutor.54.12.hotel6Level2.sleepCapsulesBubble.zidudi.text5", zidudi, MiddleRight),
         nullptr, Then({GiveInputBack(), ReplaceScenario()}), 1.0f);
    AwaitWin();
}

void TutorialLesson_54_CapsulesBubble::AdmSetup(Core::App& app) {
    // The list still names nlSleepCapsules, the upgrade the tutorial level introduces. In lesson
    // 55 it has dropped out.
    SetHotelState(app, 6, 2, Hotel6Upgrades(),
                  {U::nlCoffeeMachine, U::nlOven, U::nlWaffles, U::nlBuns, U::nlSleepCapsules, U::nlLuggageRack});
}

// Covers a lesson that stops between the button and the sleep. After a full run the value has
// already been cleared, and clearing it twice does no harm.
void TutorialLesson_54_CapsulesBubble::OnEnded(Core::App& app) { Flags(app).timingsSleepInCapsule.reset(); }

}  // namespace Core::AppModule::Tutorial::Lessons
