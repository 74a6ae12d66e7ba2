/*
 * Teaches a second drink on a tea maker the player already has. The constructor queues the same
 * triggers and delays as the ginger tea lesson; the spice, the guest's order, the texts and the
 * closing action differ, so a change in the flow of one usually concerns the other. The spice has
 * to be picked up before the tea maker is pointed at, and the room is pointed at only when the tea
 * maker has changed the item. AdmSetup builds the matching account state for a direct start.
 */
#include "tutorial/lessons/TutorialLesson_42_MasalaTea.h"

#include "tutorial/lessons/EarlierHotelsSetup.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using A = TutorialActionId;
using T = TutorialTriggerId;
using E = View::Components::HighlightElemId;
using I = Model::Players::PlayerItemId;
using P = View::Components::TutorialKit::AvatarPlace;
using U = Model::Director::Upgrades::UpgradeId;
using V = View::Components::TutorialKit::Avatar;
using Core::Nls::TextId0;

// rpTeaMaker is listed beside rpMasalaTea although AdmSetup already has it at 2, so the list names
// what the lesson works with and not just what is at 0. The recommended level is again one higher
// than the level: 13 + 1 = 14.
NewStationLesson::Frame Lesson42Frame() {
    NewStationLesson::Frame f;
    f.hotelId = 4;
    f.levelNum = 13;
    f.recommendedUpgradesLevel = 14;
    f.upgrades = {U::rpTeaMaker, U::rpMasalaTea};
    f.onLevelPrepared = {A::closeLastRoomDoor, A::enableGuestsGreenInfinitePatient};
    return f;
}

}  // namespace

// The text keys are numbered 39 and not 42; the ginger tea lesson holds the 42 keys. Renumbering
// them to fit the class name would show the wrong drink's texts.
TutorialLesson_42_MasalaTea::TutorialLesson_42_MasalaTea(std::shared_ptr<const LessonStartContext> lctx)
    : NewStationLesson(LessonId::tutorialLesson_42_MasalaTea, std::move(lctx), Lesson42Frame()) {
    // 4. The masala tea.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt,
                TextId0("Tutor.39.01.hotel4Level1.masalaTeaBubble.zidudi.text")),
         nullptr, nullptr, 1.0f);
    // 5-6. The guest, straight into the last room.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) { AddTutorialGuest(app, ItemId::rpMasalaTea); });
    // Without a guest in the last room the later clickLastRoom would have nobody to serve, and
    // guestReceiveOrder, which the closing step waits for, would not come.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyLastRoom}));
    // 7. Its room.
    Step(std::nullopt, nullptr,
         Bubble(V::zidudi, P::UpperCenter, E::hotelLastRoomPlace,
                TextId0("Tutor.39.02.hotel4Level1.masalaTeaBubble.zidudi.text1")),
         nullptr, nullptr, 1.1f);
    // 8. The spice, whatever the guest is doing.
    Step(std::nullopt, nullptr,
         Pointing(V::zev, P::MiddleLeft, E::hotelMasala, TextId0("Tutor.39.03.hotel4Level1.masalaTeaTutor.zev.text")),
         nullptr, Fire({A::activateMasala}), 1.0f);
    // 9. The spice to the tea maker.
    Step(T::zevTookItem, nullptr,
         Pointing(V::zev, P::MiddleLeft, E::hotelTeaMaker,
                  TextId0("Tutor.39.04.hotel4Level1.masalaTeaTutor.zev.text1")),
         nullptr, Fire({A::activateTeaMaker}), 0.1f);
    // 10. The tea to the room once the tea maker is done.
    Step(T::zevEntityTransformationEnd, nullptr,
         Pointing(V::zidudi, P::UpperCenter, E::hotelLastRoomPlace,
                  TextId0("Tutor.39.05.hotel4Level1.masalaTeaTutor.zidudi.text")),
         nullptr, Fire({A::clickLastRoom}), 0.5f);
    // 11. The level handed over.
    Step(T::guestReceiveOrder, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt,
                TextId0("Tutor.39.06.hotel4Level1.masalaTeaBubble.zidudi.text2")),
         nullptr, [](Core::App& app) {
             HandBack(app, 5);
             // Needed here and not in lessons 38 and 39, because rpShow is at 1 by this level and
             // was 0 in theirs. FireActionEvents is called directly since the lambda is already
             // the step's action, whereas Fire makes one.
             FireActionEvents({A::updateShowCount});
         }, 0.3f);
    WaitForWin();
}

void TutorialLesson_42_MasalaTea::AdmSetup(Core::App& app) {
    SetItems(app, {{I::coin1, 50}, {I::gem, 3270}, {I::confetti, 1}, {I::superBloom, 6}, {I::timeBoosterToken, 5},
                   {I::speedBoosterToken, 7}, {I::moneyBoosterToken, 3}, {I::piggyScore3, 80}});
    EarlierHotelsSetup::ForHotelFour(app);
    // Of the two teas only rpMasalaTea is 0; rpGingerTea is at 1 from its own lesson. The level,
    // 13, is the one in Lesson42Frame.
    SetHotel(app, 4, 13,
             {{U::rpCleaner, 3}, {U::rpReception, 3}, {U::rpRoomTurquoise, 3}, {U::rpRoomOrange, 3},
              {U::rpRoomYellow, 3}, {U::rpTandoor, 3}, {U::rpChicken, 3}, {U::rpAdditionals, 0}, {U::rpRice, 0},
              {U::rpSalad, 0}, {U::rpTeaMaker, 2}, {U::rpMasalaTea, 0}, {U::rpGingerTea, 1}, {U::rpParking, 1},
              {U::rpShow, 1}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
