/*
 * Guides one cordon bleu order from the freezer through the kitchen to the last room. The frame
 * chooses the level and closes that room beforehand, and the constructor then adds the guest and a
 * chain of steps tied together by events. Taking the chicken opens the kitchen step, the finished
 * dish opens the room step, and the received order opens the last bubble. Its action hands the
 * level back, and the lesson then waits for the win.
 */
#include "tutorial/lessons/TutorialLesson_34_CordonBleu.h"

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

NewStationLesson::Frame Lesson34Frame() {
    NewStationLesson::Frame f;
    f.hotelId = 3;
    f.levelNum = 15;
    f.recommendedUpgradesLevel = 16;
    // bcKitchen is listed although AdmSetup already has it at 1 from the raclette lesson;
    // bcCordonBlue is the one that starts at 0. The upgrade and the item the guest orders share
    // that name but belong to different enums, U and ItemId.
    f.upgrades = {U::bcKitchen, U::bcCordonBlue};
    f.onLevelPrepared = {A::closeLastRoomDoor, A::enableGuestsGreenInfinitePatient};
    return f;
}

}  // namespace

TutorialLesson_34_CordonBleu::TutorialLesson_34_CordonBleu(std::shared_ptr<const LessonStartContext> lctx)
    : NewStationLesson(LessonId::tutorialLesson_34_CordonBleu, std::move(lctx), Lesson34Frame()) {
    // 4. The cordon bleu.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt,
                TextId0("Tutor.34.01.hotel3Level15.cordonbleuBubble.zidudi.text1")),
         nullptr, nullptr, 1.0f);
    // 5-6. The guest, straight into the last room.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) { AddTutorialGuest(app, ItemId::bcCordonBlue); });
    // occupyLastRoom waits for guestSpawned, since there is no guest to place before that. The
    // later steps highlight the same room as hotelThirdRoomPlace and click it as the last room, so
    // a change of room has to be made in both.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyLastRoom}));
    // 7. Its room.
    Step(std::nullopt, nullptr,
         Bubble(V::zidudi, P::UpperCenter, E::hotelThirdRoomPlace,
                TextId0("Tutor.34.02.hotel3Level15.cordonbleuBubble.zidudi.text2")),
         nullptr, nullptr, 1.1f);
    // 8. The freezer, whatever the stations are doing.
    Step(std::nullopt, nullptr,
         Pointing(V::zidudi, P::LowerRight, E::hotelChickenFreezer,
                  TextId0("Tutor.34.03.hotel3Level15.cordonbleuTutor.zidudi.text1")),
         nullptr, Fire({A::activateChicken}), 0.3f);
    // 9. The chicken to the kitchen.
    Step(T::zevTookItem, nullptr,
         Pointing(V::zidudi, P::MiddleRight, E::hotelKitchenPlace,
                  TextId0("Tutor.34.04.hotel3Level15.cordonbleuTutor.zidudi.text2")),
         nullptr, Fire({A::activateKitchen}), 0.1f);
    // 10. The dish to the room.
    Step(T::zevEntityTransformationEnd, nullptr,
         Pointing(V::zidudi, P::MiddleRight, E::hotelThirdRoomPlace,
                  TextId0("Tutor.34.05.hotel3Level15.cordonbleuTutor.zidudi.text3")),
         nullptr, Fire({A::clickLastRoom}), 0.1f);
    // 11. The level handed over.
    Step(T::guestReceiveOrder, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt,
                TextId0("Tutor.34.06.hotel3Level15.cordonbleuBubble.zidudi.text3")),
         nullptr, [](Core::App& app) { HandBack(app, 5); }, 0.3f);
    // Placed after the step that hands the level back, because until then the tutorial guest is
    // the one being served.
    WaitForWin();
}

void TutorialLesson_34_CordonBleu::AdmSetup(Core::App& app) {
    SetItems(app, {{I::coin1, 1263}, {I::gem, 16}, {I::confetti, 1}, {I::superBloom, 1}, {I::timeBoosterToken, 2},
                   {I::speedBoosterToken, 5}});
    EarlierHotelsSetup::ForHotelThree(app);
    // bcFruits and bcIngredientsWine have moved from 0 to 1 since the lesson at level 13.
    // bcCupcake and bcCake stay at 0, as their lessons are still ahead.
    SetHotel(app, 3, 15,
             {{U::bcCleaner, 1}, {U::bcRoomBlue, 1}, {U::bcRoomGreen, 1}, {U::bcRoomMagenta, 1}, {U::bcReception, 1},
              {U::bcFireplace, 1}, {U::bcMulledWinePot, 1}, {U::bcMulledWine, 1}, {U::bcIngredientsWine, 1},
              {U::bcCupcake, 0}, {U::bcCake, 0}, {U::bcFruits, 1}, {U::bcKitchen, 1}, {U::bcRaclette, 1},
              {U::bcCordonBlue, 0}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
