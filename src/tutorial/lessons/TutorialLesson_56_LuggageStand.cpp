/*
 * Leads the player through bringing a guest's bag from the luggage rack to the first room. The
 * level itself comes from the luggage base class, and this code adds the steps on top. Check-in is
 * done by the player here, with one step for the guest at the desk and one for the room, instead
 * of an action that places the guest directly. After the delivery come three bubbles of talk, and
 * the last of them returns control.
 */
#include "tutorial/lessons/TutorialLesson_56_LuggageStand.h"

#include "common/UpgradeId.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using A = TutorialActionId;
using T = TutorialTriggerId;
using E = View::Components::HighlightElemId;
using U = Model::Director::Upgrades::UpgradeId;
using enum View::Components::TutorialKit::AvatarPlace;
using View::Components::TutorialKit::Avatar::zidudi;
using View::Components::TutorialKit::Avatar::zev;

}  // namespace

TutorialLesson_56_LuggageStand::TutorialLesson_56_LuggageStand(std::shared_ptr<const LessonStartContext> lctx)
    : LuggageLesson(LessonId::tutorialLesson_56_LuggageStand, std::move(lctx)) {
    // The level has to be open before the steps are added. The arguments give hotel 6, the upgrade
    // being taught and level 4.
    OpenTutorialLevel(LuggageLevel(6, U::nlLuggageRack, 4));
    // Shows and runs nothing. It holds the script until the briefing strip has closed, so the
    // first bubble does not appear over it.
    Step(T::levelBriefingStripPopupClosed, nullptr, nullptr, nullptr, nullptr);
    // 5-7. The guest's bag; the check-in to the first room.
    Step(T::guestSpawned, nullptr,
         Bubble("Tutor.56.01.hotel6Level4.luggageBubble.zidudi.text", zidudi, MiddleRight, E::hotelLuggageBubble), nullptr,
         nullptr, 0.5f);
    // The arrival at the desk is given as a condition and not as the step's trigger, much as
    // lesson 54 does with its tally.
    Step(std::nullopt, Came(T::guestWaitForCheckIn),
         Pointing("Tutor.56.02.hotel6Level4.luggageTutor.zidudi.text", zidudi, MiddleCenter,
                  E::hotelFirstThreeGuestsChekIn),
         nullptr, Fire({A::activateCheckInGuest}), 0.5f);
    Step(std::nullopt, nullptr,
         Pointing("Tutor.56.03.hotel6Level4.luggageTutor.zidudi.text1", zidudi, MiddleLeft, E::hotelFirstRoomPlace),
         nullptr, Fire({A::activateCheckInToFirstRoom}), 0.5f);
    // 8-11. The guest waits for the bag: Zev takes it from the rack and brings it.
    Step(T::guestMadeOrder, nullptr,
         Bubble("Tutor.56.04.hotel6Level4.luggageBubble.zev.text", zev, LowerLeft, E::hotelFirstRoomPlace), nullptr,
         nullptr, 0.5f);
    // Follows the bubble before it without an event of its own, since the guest is already
    // waiting. The click it asks for leads to the zevTookItem that opens the next step.
    Step(std::nullopt, nullptr,
         Pointing("Tutor.56.05.hotel6Level4.luggageTutor.zev.text", zev, MiddleCenter, E::hotelLuggageBubble), nullptr,
         Fire({A::clickLuggageRack}), 0.5f);
    Step(T::zevTookItem, nullptr,
         Pointing("Tutor.56.06.hotel6Level4.luggageTutor.zev.text1", zev, MiddleLeft, E::hotelFirstRoomPlace), nullptr,
         Fire({A::clickFirstRoom}), 0.5f);
    Step(T::guestReceiveOrder, nullptr,
         Bubble("Tutor.56.07.hotel6Level4.luggageBubble.zev.text1", zev, MiddleLeft, E::hotelFirstRoomPlace), nullptr,
         nullptr, 0.5f);
    // 12-14. A few words, and the level is handed over.
    Step(std::nullopt, nullptr, Bubble("Tutor.56.08.hotel6Level4.luggageBubble.zev.text2", zev, MiddleCenter), nullptr,
         nullptr, 0.5f);
    Step(std::nullopt, nullptr, Bubble("Tutor.56.09.hotel6Level4.luggageBubble.zidudi.text1", zidudi, MiddleRight),
         nullptr, nullptr, 0.5f);
    // Input and the new scenario wait for this last bubble, so the player cannot act during the
    // talk before it.
    Step(std::nullopt, nullptr, Bubble("Tutor.56.10.hotel6Level4.luggageBubble.zev.text3", zev, MiddleCenter), nullptr,
         Then({GiveInputBack(), ReplaceScenario()}), 0.5f);
    AwaitWin();
}

void TutorialLesson_56_LuggageStand::AdmSetup(Core::App& app) {
    // nlLuggageRack is listed as the upgrade taught here.
    SetHotelState(app, 6, 3, Hotel6Upgrades(), {U::nlOven, U::nlWaffles, U::nlBuns, U::nlLuggageRack});
}

}  // namespace Core::AppModule::Tutorial::Lessons
