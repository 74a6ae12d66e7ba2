/*
 * Writes fixed levels and upgrade tiers for the hotels that precede a lesson's own, one SetHotel
 * call per hotel. Each function carries complete lists of its own and none builds on another, so a
 * tier changed in one does not reach the others.
 */
#include "tutorial/lessons/EarlierHotelsSetup.h"

#include "tutorial/lessons/NewStationLesson.h"

namespace Core::AppModule::Tutorial::Lessons::EarlierHotelsSetup {
namespace {

using U = Model::Director::Upgrades::UpgradeId;

}  // namespace

void ForHotelTwo(Core::App& app) {
    NewStationLesson::SetHotel(app, 1, 41,
                               {{U::esCleaner, 2}, {U::esRoom, 2}, {U::esReception, 1}, {U::esCoffeeMaker, 1},
                                {U::esCoffee, 2}, {U::esSandwichMaker, 1}, {U::esSandwich, 1}});
}

// Hotel 1 is not the same here as in ForHotelTwo: rooms and coffee are at tier 1 instead of 2, and
// both makers at 0 instead of 1.
void ForHotelThree(Core::App& app) {
    NewStationLesson::SetHotel(app, 1, 41,
                               {{U::esCleaner, 2}, {U::esRoom, 1}, {U::esReception, 1}, {U::esCoffeeMaker, 0},
                                {U::esCoffee, 1}, {U::esSandwichMaker, 0}, {U::esSandwich, 1}});
    // The tiers of 0 are passed like any other value, so these upgrades are part of the set-up and
    // not left to whatever the player had.
    NewStationLesson::SetHotel(app, 2, 81,
                               {{U::llCleaner, 1}, {U::llRoomRed, 1}, {U::llRoomGreen, 1}, {U::llRoomYellow, 1},
                                {U::llReception, 1}, {U::llSangriaPot, 0}, {U::llSangria, 1}, {U::llKitchen, 0},
                                {U::llPaella, 1}, {U::llTaxi, 0}, {U::llBathrobe, 0}});
}

void ForHotelFour(Core::App& app) {
    NewStationLesson::SetHotel(app, 1, 41,
                               {{U::esCleaner, 3}, {U::esCoffee, 3}, {U::esCoffeeMaker, 3}, {U::esReception, 3},
                                {U::esRoom, 4}, {U::esSandwich, 3}, {U::esSandwichMaker, 3}});
    NewStationLesson::SetHotel(app, 2, 81,
                               {{U::llCleaner, 4}, {U::llRoomRed, 5}, {U::llRoomGreen, 5}, {U::llRoomYellow, 5},
                                {U::llReception, 3}, {U::llSangriaPot, 3}, {U::llSangria, 4}, {U::llKitchen, 3},
                                {U::llPaella, 4}, {U::llTaxi, 3}, {U::llBathrobe, 3}});
    // The rooms have the highest tier, 5, as in hotel 2 above, while cupcake, cake and fruits stay
    // at 1 among upgrades that are otherwise at 3 or more.
    NewStationLesson::SetHotel(app, 3, 81,
                               {{U::bcCleaner, 4}, {U::bcRoomBlue, 5}, {U::bcRoomGreen, 5}, {U::bcRoomMagenta, 5},
                                {U::bcReception, 3}, {U::bcFireplace, 3}, {U::bcMulledWinePot, 3}, {U::bcMulledWine, 4},
                                {U::bcIngredientsWine, 3}, {U::bcCupcake, 1}, {U::bcCake, 1}, {U::bcFruits, 1},
                                {U::bcKitchen, 3}, {U::bcRaclette, 3}, {U::bcCordonBlue, 3}});
}

}  // namespace Core::AppModule::Tutorial::Lessons::EarlierHotelsSetup
