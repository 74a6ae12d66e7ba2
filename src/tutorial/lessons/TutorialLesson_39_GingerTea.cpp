/*
 * Walks the player through a drink made in two stops: the ginger is picked up, changed in the tea
 * maker and carried to the guest in the last room. The constructor queues this as steps that hand
 * over to each other through triggers, and AdmSetup prepares items and upgrades for starting at
 * this level. Unlike the tandoor, the ginger needs no production time, so its step waits for no
 * trigger. From there on the order is strict: zevTookItem follows the ginger,
 * zevEntityTransformationEnd the tea maker, and guestReceiveOrder the room.
 */
#include "tutorial/lessons/TutorialLesson_39_GingerTea.h"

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

// Both station and drink are listed in upgrades, as the lesson brings in the two together. Level 5
// appears again in AdmSetup's SetHotel call and has to match it; the recommended level is 5 + 1 =
// 6.
NewStationLesson::Frame Lesson39Frame() {
    NewStationLesson::Frame f;
    f.hotelId = 4;
    f.levelNum = 5;
    f.recommendedUpgradesLevel = 6;
    f.upgrades = {U::rpTeaMaker, U::rpGingerTea};
    f.onLevelPrepared = {A::closeLastRoomDoor, A::enableGuestsGreenInfinitePatient};
    return f;
}

}  // namespace

// The text keys carry the number 42, while the masala tea lesson uses those with 39, so look a
// text up by its key and not by the lesson's number. The ginger pointer comes at least 1.1 + 1.0 =
// 2.1 s after the guest is sent to the room, from the delays of steps 7 and 8.
TutorialLesson_39_GingerTea::TutorialLesson_39_GingerTea(std::shared_ptr<const LessonStartContext> lctx)
    : NewStationLesson(LessonId::tutorialLesson_39_GingerTea, std::move(lctx), Lesson39Frame()) {
    // 4. The ginger tea.
    Step(T::levelBriefingStripPopupClosed, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt,
                TextId0("Tutor.42.01.hotel4Level1.gingerTeaBubble.zidudi.text")),
         nullptr, nullptr, 1.0f);
    // 5-6. The guest, straight into the last room.
    Step(std::nullopt, nullptr, nullptr, nullptr, [](Core::App& app) { AddTutorialGuest(app, ItemId::rpGingerTea); });
    // The guest goes to the last room by this action and not by a tap of the player, which is why
    // the later steps can point at that room without checking where the guest is.
    Step(T::guestSpawned, nullptr, nullptr, nullptr, Fire({A::occupyLastRoom}));
    // 7. Its room.
    Step(std::nullopt, nullptr,
         Bubble(V::zev, P::UpperLeft, E::hotelLastRoomPlace,
                TextId0("Tutor.42.02.hotel4Level1.gingerTeaBubble.zev.text")),
         nullptr, nullptr, 1.1f);
    // 8. The spice, whatever the guest is doing.
    Step(std::nullopt, nullptr,
         Pointing(V::zev, P::MiddleLeft, E::hotelGinger, TextId0("Tutor.42.03.hotel4Level1.gingerTeaTutor.zev.text")),
         nullptr, Fire({A::activateGinger}), 1.0f);
    // 9. The spice to the tea maker.
    Step(T::zevTookItem, nullptr,
         Pointing(V::zev, P::MiddleLeft, E::hotelTeaMaker,
                  TextId0("Tutor.42.04.hotel4Level1.gingerTeaTutor.zev.text1")),
         nullptr, Fire({A::activateTeaMaker}), 0.1f);
    // 10. The tea to the room once the tea maker is done.
    Step(T::zevEntityTransformationEnd, nullptr,
         Pointing(V::zev, P::UpperCenter, E::hotelLastRoomPlace,
                  TextId0("Tutor.42.05.hotel4Level1.gingerTeaTutor.zev.text2")),
         nullptr, Fire({A::clickLastRoom}), 0.5f);
    // 11. The level handed over.
    Step(T::guestReceiveOrder, nullptr,
         Bubble(V::zidudi, P::MiddleCenter, std::nullopt,
                TextId0("Tutor.42.06.hotel4Level1.gingerTeaBubble.zidudi.text1")),
         nullptr, [](Core::App& app) { HandBack(app, 5); }, 0.3f);
    WaitForWin();
}

void TutorialLesson_39_GingerTea::AdmSetup(Core::App& app) {
    SetItems(app, {{I::gem, 3874}, {I::confetti, 1}, {I::superBloom, 4}, {I::timeBoosterToken, 3},
                   {I::speedBoosterToken, 3}, {I::moneyBoosterToken, 1}, {I::piggyScore3, 50}});
    EarlierHotelsSetup::ForHotelFour(app);
    // rpTeaMaker and rpGingerTea are both 0 here, matching the frame's upgrades, while the tandoor
    // and chicken from the lesson at level 3 have reached 2.
    SetHotel(app, 4, 5,
             {{U::rpCleaner, 2}, {U::rpReception, 2}, {U::rpRoomTurquoise, 2}, {U::rpRoomOrange, 2},
              {U::rpRoomYellow, 2}, {U::rpTandoor, 2}, {U::rpChicken, 2}, {U::rpAdditionals, 0}, {U::rpRice, 0},
              {U::rpSalad, 0}, {U::rpTeaMaker, 0}, {U::rpMasalaTea, 0}, {U::rpGingerTea, 0}, {U::rpParking, 0},
              {U::rpShow, 0}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
