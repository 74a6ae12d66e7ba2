/*
 * Numbers the items, pairs the numbers with text names in a table built at compile time, and tells
 * luggage from everything else. EnumNamesOf hands out the table for this enum type, and ToString
 * turns a single value into text through the shared enum helper. The luggage test works on the
 * numbers alone, so it depends on the bags lying side by side at the top of the range. A new item
 * therefore touches the enum and the table, and a new bag the range test too.
 */
#pragma once
// What heroes carry and guests order. The values are fixed and not consecutive:
// 46 to 49 and 55 to 999 are no items.

#include <cstdint>
#include <string>

#include "foundation/core/EnumNames.h"

namespace Model::Director {

// Grouped by a two-letter prefix, each group numbered without gaps inside. Give new items unused
// numbers rather than shifting the existing ones, since the values are fixed.
enum class ItemId : int32_t {
    esCleaner = 0,
    esCoffee = 1,
    esSandwich = 2,
    llCleaner = 3,
    llSangria = 4,
    llPaella = 5,
    llBathrobe = 6,
    bcCleaner = 7,
    bcFirewood = 8,
    bcMulledWine = 9,
    bcMulledWineFruits = 10,
    bcMulledWineCupcake = 11,
    bcMulledWineCake = 12,
    bcChicken = 13,
    bcCordonBlue = 14,
    bcCheese = 15,
    bcRaclette = 16,
    rpCleaner = 17,
    rpChicken = 18,
    rpChickenRice = 19,
    rpChickenSalad = 20,
    rpMasala = 21,
    rpMasalaTea = 22,
    rpGinger = 23,
    rpGingerTea = 24,
    rpParking = 25,
    riGarbageBag = 26,
    riTuna = 27,
    riGrilledTuna = 28,
    riSmoothie = 29,
    riCoconutSmoothie = 30,
    riWatermelonSmoothie = 31,
    riSouvenirs = 32,
    nlCleaner = 33,
    nlCoffee = 34,
    nlCoffeeWaffles = 35,
    nlCoffeeBuns = 36,
    nlMeatballs = 37,
    nlTomatoMeatballs = 38,
    nlCreamyMeatballs = 39,
    mbCleaner = 40,
    mbBatido = 41,
    mbRumbaba = 42,
    mbLobster = 43,
    mbBakedLobster = 44,
    mbArepa = 45,
    // The numbering jumps here from 45 to 50, so a loop over 0 to 54 would pass through values
    // that have no enumerator.
    trCleaner = 50,
    trCocktail = 51,
    trMarshmallowCocktail = 52,
    trBlackBurger = 53,
    trMustardBlackBurger = 54,
    // Luggage starts at 1000, far above the other items, and runs to 1005 without a gap.
    // IsGuestBag uses the first and last of these as its bounds.
    guestBagGeneric = 1000,
    guestBagAfroPilot = 1001,
    guestBagBaseball = 1002,
    guestBagGeekHigh = 1003,
    guestBagAsiaAdventurer = 1004,
    guestBagSportGirl = 1005
};

// One entry per enumerator, spelled exactly like it and in the same order. An enumerator added
// above needs its entry here, or the table has no name for it.
inline constexpr auto itemIdNames = Core::Utils::MakeEnumNames<ItemId>({
    {ItemId::esCleaner, "esCleaner"},
    {ItemId::esCoffee, "esCoffee"},
    {ItemId::esSandwich, "esSandwich"},
    {ItemId::llCleaner, "llCleaner"},
    {ItemId::llSangria, "llSangria"},
    {ItemId::llPaella, "llPaella"},
    {ItemId::llBathrobe, "llBathrobe"},
    {ItemId::bcCleaner, "bcCleaner"},
    {ItemId::bcFirewood, "bcFirewood"},
    {ItemId::bcMulledWine, "bcMulledWine"},
    {ItemId::bcMulledWineFruits, "bcMulledWineFruits"},
    {ItemId::bcMulledWineCupcake, "bcMulledWineCupcake"},
    {ItemId::bcMulledWineCake, "bcMulledWineCake"},
    {ItemId::bcChicken, "bcChicken"},
    {ItemId::bcCordonBlue, "bcCordonBlue"},
    {ItemId::bcCheese, "bcCheese"},
    {ItemId::bcRaclette, "bcRaclette"},
    {ItemId::rpCleaner, "rpCleaner"},
    {ItemId::rpChicken, "rpChicken"},
    {ItemId::rpChickenRice, "rpChickenRice"},
    {ItemId::rpChickenSalad, "rpChickenSalad"},
    {ItemId::rpMasala, "rpMasala"},
    {ItemId::rpMasalaTea, "rpMasalaTea"},
    {ItemId::rpGinger, "rpGinger"},
    {ItemId::rpGingerTea, "rpGingerTea"},
    {ItemId::rpParking, "rpParking"},
    {ItemId::riGarbageBag, "riGarbageBag"},
    {ItemId::riTuna, "riTuna"},
    {ItemId::riGrilledTuna, "riGrilledTuna"},
    {ItemId::riSmoothie, "riSmoothie"},
    {ItemId::riCoconutSmoothie, "riCoconutSmoothie"},
    {ItemId::riWatermelonSmoothie, "riWatermelonSmoothie"},
    {ItemId::riSouvenirs, "riSouvenirs"},
    {ItemId::nlCleaner, "nlCleaner"},
    {ItemId::nlCoffee, "nlCoffee"},
    {ItemId::nlCoffeeWaffles, "nlCoffeeWaffles"},
    {ItemId::nlCoffeeBuns, "nlCoffeeBuns"},
    {ItemId::nlMeatballs, "nlMeatballs"},
    {ItemId::nlTomatoMeatballs, "nlTomatoMeatballs"},
    {ItemId::nlCreamyMeatballs, "nlCreamyMeatballs"},
    {ItemId::mbCleaner, "mbCleaner"},
    {ItemId::mbBatido, "mbBatido"},
    {ItemId::mbRumbaba, "mbRumbaba"},
    {ItemId::mbLobster, "mbLobster"},
    {ItemId::mbBakedLobster, "mbBakedLobster"},
    {ItemId::mbArepa, "mbArepa"},
    {ItemId::trCleaner, "trCleaner"},
    {ItemId::trCocktail, "trCocktail"},
    {ItemId::trMarshmallowCocktail, "trMarshmallowCocktail"},
    {ItemId::trBlackBurger, "trBlackBurger"},
    {ItemId::trMustardBlackBurger, "trMustardBlackBurger"},
    {ItemId::guestBagGeneric, "guestBagGeneric"},
    {ItemId::guestBagAfroPilot, "guestBagAfroPilot"},
    {ItemId::guestBagBaseball, "guestBagBaseball"},
    {ItemId::guestBagGeekHigh, "guestBagGeekHigh"},
    {ItemId::guestBagAsiaAdventurer, "guestBagAsiaAdventurer"},
    {ItemId::guestBagSportGirl, "guestBagSportGirl"}
});

// The argument's value is ignored; its type alone picks this overload. The result refers to a
// constant with static lifetime, so it may be kept.
constexpr const auto& EnumNamesOf(ItemId) { return itemIdNames; }
inline std::string ToString(ItemId value) { return Core::Utils::EnumToString(value); }

// Stateless checks on an item id, usable in constant expressions. The second is the exact opposite
// of the first.
struct ItemIdExtension {
    // A guest's luggage: the generic bag of a planned guest or one of the concrete bags.
    static constexpr bool IsGuestBag(ItemId itemId) {
        // Both ends are included: 1000 and 1005 are bags, while trMustardBlackBurger (54) and a
        // cast 1006 are not. A bag numbered past guestBagSportGirl needs the upper bound moved, or
        // it would count as an item that can be ordered.
        return itemId >= ItemId::guestBagGeneric && itemId <= ItemId::guestBagSportGirl;
    }
    // Every item but luggage may be ordered as an unplanned order.
    static constexpr bool CanBeUnwantedOrder(ItemId itemId) { return !IsGuestBag(itemId); }
};

}  // namespace Model::Director
