/*
 * Sets the player's items first, then the level and tiers of hotels 1 and 2. The caller chooses
 * the coins, gems, money boosters, hotel 2's level and its kitchen tier; the other amounts and
 * tiers are the same for every lesson that calls it.
 */
#include "tutorial/lessons/Hotel2BoosterLessonsSetup.h"

#include "tutorial/lessons/HotelOpeningLesson.h"

namespace Core::AppModule::Tutorial::Lessons {

void SetUpHotel2BoosterLesson(Core::App& app, const Hotel2BoosterLessonItems& items, int32_t hotel2Level,
                              int32_t kitchenTier) {
    using Model::Players::PlayerItemId;
    using U = TutorialLesson::UpgradeId;
    TutorialLesson::SetItemAmount(app, PlayerItemId::coin1, items.coins);
    TutorialLesson::SetItemAmount(app, PlayerItemId::gem, items.gems);
    TutorialLesson::SetItemAmount(app, PlayerItemId::confetti, 5);
    TutorialLesson::SetItemAmount(app, PlayerItemId::superBloom, 4);
    TutorialLesson::SetItemAmount(app, PlayerItemId::speedBooster, 4);
    TutorialLesson::SetItemAmount(app, PlayerItemId::timeBooster, 4);
    // Only an empty optional skips the write; an amount of 0 is a value and is still set.
    if (items.moneyBoosters) TutorialLesson::SetItemAmount(app, PlayerItemId::moneyBooster, *items.moneyBoosters);
    // The same level and tiers as in EarlierHotelsSetup::ForHotelTwo, but a separate list, so a
    // change to one has to be repeated in the other if they are to stay equal.
    HotelOpeningLesson::SetHotel(app, 1, 41,
                                 {{U::esCleaner, 2}, {U::esRoom, 2}, {U::esReception, 1}, {U::esCoffeeMaker, 1},
                                  {U::esCoffee, 2}, {U::esSandwichMaker, 1}, {U::esSandwich, 1}});
    HotelOpeningLesson::SetHotel(app, 2, hotel2Level,
                                 {{U::llCleaner, 1}, {U::llRoomRed, 1}, {U::llRoomGreen, 1}, {U::llRoomYellow, 1},
                                  {U::llReception, 1}, {U::llSangriaPot, 1}, {U::llSangria, 1}, {U::llPaella, 1},
                                  {U::llTaxi, 0}, {U::llBathrobe, 0}, {U::llKitchen, kitchenTier}});
}

}  // namespace Core::AppModule::Tutorial::Lessons
