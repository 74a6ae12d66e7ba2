/*
 * Opens hotel 4 with three guided check-ins, built from the same kind of script as the opening of
 * hotel 3. Script fills in the texts, places and rooms, and the constructor appends the level
 * start before the steps made from it. Here the script also sets the patience flag and the delay,
 * place and element of the opening bubble, which the hotel 3 lesson leaves at their defaults.
 * AdmSetup builds a player with three developed hotels and a fourth at its first level.
 */
#include "tutorial/lessons/TutorialLesson_37_ColoredRooms.h"

#include "common/App.h"

namespace Core::AppModule::Tutorial::Lessons {
namespace {

using Model::Players::PlayerItemId;
using A = TutorialActionId;
using U = TutorialLesson::UpgradeId;
using H = View::Components::HighlightElemId;
using P = View::Components::TutorialKit::AvatarPlace;

// The first guest goes to the last room, which the hotel's scene marks as its third.
HotelOpeningLesson::ColoredRoomsScript Script() {
    HotelOpeningLesson::ColoredRoomsScript script;
    // These four settings differ from the hotel 3 script, which does not touch them. The opening
    // bubble points at the goal slider, so its place and element belong together.
    script.fixPatience = false;
    script.openingDelay = 5.5f;
    script.openingPlace = P::UpperRight;
    script.openingElement = H::uiGameScreenGoalSlider;
    script.openingKey = "Tutor.37.01.hotel4Level1.matchKeysBubble.zidudi.text";
    // The rooms come in the order last, fourth, first. In the first pair the highlight says third
    // room and the action says last room, and both mean one room; the other two pairs use matching
    // names. As in hotel 3, the first two pairs point at three guests and the third at the one on
    // the reception place.
    script.pairs = {
        {0.1f, P::LowerLeft, H::hotelFirstThreeGuestsChekIn, "Tutor.37.02.hotel4Level1.matchKeysTutor.zidudi.text",
         P::UpperCenter, H::hotelThirdRoomPlace, A::activateCheckInToLastRoom,
         "Tutor.37.03.hotel4Level1.matchKeysTutor.zidudi.text1"},
        {1.0f, P::LowerLeft, H::hotelFirstThreeGuestsChekIn, "Tutor.37.04.hotel4Level1.matchKeysTutor.zidudi.text2",
         P::UpperLeft, H::hotelFourthRoomPlace, A::activateCheckInToFourthRoom,
         "Tutor.37.05.hotel4Level1.matchKeysTutor.zidudi.text3"},
        {1.0f, P::LowerLeft, H::hotelFirstGuestOnReceptionPlaceChekIn,
         "Tutor.37.06.hotel4Level1.matchKeysTutor.zidudi.text4", P::UpperRight, H::hotelFirstRoomPlace,
         A::activateCheckInToFirstRoom, "Tutor.37.07.hotel4Level1.matchKeysTutor.zidudi.text5"},
    };
    script.closingKey = "Tutor.37.08.hotel4Level1.matchKeysBubble.zidudi.text1";
    return script;
}

}  // namespace

TutorialLesson_37_ColoredRooms::TutorialLesson_37_ColoredRooms(std::shared_ptr<const LessonStartContext> lctx)
    : HotelOpeningLesson(LessonId::tutorialLesson_37_ColoredRooms, std::move(lctx)) {
    // The level start has to be appended first, because steps run in the order they are added.
    AppendLevelStart(1, 1, true);
    AppendColoredRooms(Script());
}

void TutorialLesson_37_ColoredRooms::AdmSetup(Core::App& app) {
    SetItemAmount(app, PlayerItemId::coin1, 1547);
    SetItemAmount(app, PlayerItemId::gem, 12);
    SetItemAmount(app, PlayerItemId::confetti, 1);
    SetItemAmount(app, PlayerItemId::superBloom, 4);
    SetItemAmount(app, PlayerItemId::timeBoosterToken, 3);
    SetItemAmount(app, PlayerItemId::speedBoosterToken, 3);
    SetItemAmount(app, PlayerItemId::moneyBoosterToken, 1);
    SetItemAmount(app, PlayerItemId::piggyScore3, 10);
    SetHotel(app, 1, 41,
             {{U::esCleaner, 3}, {U::esRoom, 4}, {U::esReception, 3}, {U::esCoffeeMaker, 3}, {U::esCoffee, 3},
              {U::esSandwichMaker, 3}, {U::esSandwich, 3}});
    SetHotel(app, 2, 81,
             {{U::llCleaner, 4}, {U::llRoomRed, 5}, {U::llRoomGreen, 5}, {U::llRoomYellow, 5}, {U::llReception, 3},
              {U::llSangriaPot, 3}, {U::llSangria, 4}, {U::llKitchen, 3}, {U::llPaella, 4}, {U::llTaxi, 3},
              {U::llBathrobe, 3}});
    // Most of hotel 3 is at 3 to 5, but bcCupcake, bcCake and bcFruits stay at 1.
    SetHotel(app, 3, 81,
             {{U::bcCleaner, 4}, {U::bcRoomBlue, 5}, {U::bcRoomGreen, 5}, {U::bcRoomMagenta, 5}, {U::bcReception, 3},
              {U::bcFireplace, 3}, {U::bcMulledWinePot, 3}, {U::bcMulledWine, 4}, {U::bcIngredientsWine, 3},
              {U::bcCupcake, 1}, {U::bcCake, 1}, {U::bcFruits, 1}, {U::bcKitchen, 3}, {U::bcRaclette, 3},
              {U::bcCordonBlue, 3}});
    // Level 1 is the level the constructor starts. Cleaner, reception, the three rooms and
    // rpChicken are at 1, and the other upgrades are at 0.
    SetHotel(app, 4, 1,
             {{U::rpCleaner, 1}, {U::rpReception, 1}, {U::rpRoomTurquoise, 1}, {U::rpRoomOrange, 1},
              {U::rpRoomYellow, 1}, {U::rpChicken, 1}, {U::rpTandoor, 0}, {U::rpAdditionals, 0}, {U::rpRice, 0},
              {U::rpSalad, 0}, {U::rpTeaMaker, 0}, {U::rpMasalaTea, 0}, {U::rpGingerTea, 0}, {U::rpParking, 0},
              {U::rpShow, 0}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
