/*
 * Provides fixed item lists, by hotel and for guest bags. Each list is a local static, built on
 * its first request and then handed out by const reference, so callers share one copy and no list
 * depends on the initialization order of globals.
 */
#include "level/planning/model/ItemLists.h"

namespace Model::Director {

namespace {

// Runs once, from byHotel(). The keys are hotel ids 1 to 8, and the vectors keep the order written
// here.
std::map<int32_t, std::vector<ItemId>> BuildByHotel() {
    using I = ItemId;
    return {
        {1, {I::esCleaner, I::esCoffee, I::esSandwich}},
        {2, {I::llCleaner, I::llSangria, I::llPaella, I::llBathrobe}},
        {3, {I::bcCleaner, I::bcFirewood, I::bcMulledWine, I::bcMulledWineFruits, I::bcMulledWineCupcake,
             I::bcMulledWineCake, I::bcChicken, I::bcCordonBlue, I::bcCheese, I::bcRaclette}},
        // The parking item stands for a service, not for something carried.
        {4, {I::rpCleaner, I::rpChicken, I::rpChickenRice, I::rpChickenSalad, I::rpMasala, I::rpMasalaTea,
             I::rpGinger, I::rpGingerTea}},
        {5, {I::riGarbageBag, I::riTuna, I::riGrilledTuna, I::riSmoothie, I::riCoconutSmoothie,
             I::riWatermelonSmoothie, I::riSouvenirs}},
        {6, {I::nlCleaner, I::nlCoffee, I::nlCoffeeWaffles, I::nlCoffeeBuns, I::nlMeatballs, I::nlTomatoMeatballs,
             I::nlCreamyMeatballs}},
        {7, {I::mbCleaner, I::mbBatido, I::mbRumbaba, I::mbLobster, I::mbBakedLobster, I::mbArepa}},
        {8, {I::trCleaner, I::trCocktail, I::trBlackBurger, I::trMarshmallowCocktail, I::trMustardBlackBurger}},
    };
}

}  // namespace

// Gives HotelItemIds something lasting to refer to when a hotel has no list; a local vector there
// would leave a dangling reference.
const std::vector<ItemId>& ItemLists::emptyList() {
    static const std::vector<ItemId> empty;
    return empty;
}

const std::map<int32_t, std::vector<ItemId>>& ItemLists::byHotel() {
    static const std::map<int32_t, std::vector<ItemId>> lists = BuildByHotel();
    return lists;
}

// The generic bag is left out here and added only in guestBags().
const std::vector<ItemId>& ItemLists::concreteGuestBags() {
    static const std::vector<ItemId> bags = {ItemId::guestBagAfroPilot, ItemId::guestBagBaseball,
                                             ItemId::guestBagGeekHigh, ItemId::guestBagAsiaAdventurer,
                                             ItemId::guestBagSportGirl};
    return bags;
}

const std::set<ItemId>& ItemLists::guestBags() {
    static const std::set<ItemId> bags = [] {
        // Both iterators must come from the same vector. They do because concreteGuestBags()
        // returns a reference to its static; returning by value would break this.
        std::set<ItemId> all(concreteGuestBags().begin(), concreteGuestBags().end());
        all.insert(ItemId::guestBagGeneric);
        return all;
    }();
    return bags;
}

// An unknown id is not an error: 1 gives that hotel's three items, while 9 gives the empty list.
const std::vector<ItemId>& ItemLists::HotelItemIds(int32_t hotelId) {
    const auto& lists = byHotel();
    const auto found = lists.find(hotelId);
    return found == lists.end() ? emptyList() : found->second;
}

}  // namespace Model::Director
