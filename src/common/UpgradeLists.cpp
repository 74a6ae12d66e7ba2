/*
 * Builds the table of hotel ids and their upgrades once, on the first lookup, and answers later
 * lookups from that same table. The lists come either from a run of consecutive enum values or
 * from an order written out by hand.
 */
#include "common/UpgradeLists.h"

namespace Model::Director::Upgrades {

namespace {

// The ids from first to last in value order.
std::vector<UpgradeId> ValueRange(UpgradeId first, UpgradeId last) {
    // Both ends are included, and the numbers between them are cast without a check, so an id
    // numbered inside the run joins that hotel's list by itself. A first above the last gives an
    // empty list.
    std::vector<UpgradeId> ids;
    for (auto value = static_cast<int32_t>(first); value <= static_cast<int32_t>(last); ++value) {
        ids.push_back(static_cast<UpgradeId>(value));
    }
    return ids;
}

std::map<int32_t, std::vector<UpgradeId>> BuildByHotel() {
    using U = UpgradeId;
    std::map<int32_t, std::vector<UpgradeId>> lists;
    lists[1] = ValueRange(U::esCleaner, U::esSandwich);
    lists[2] = ValueRange(U::llCleaner, U::llBathrobe);
    // A list written out keeps exactly this order, whatever the enum values are; a new id of such
    // a hotel has to be added here by hand.
    lists[3] = {U::bcCleaner,    U::bcRoomBlue,    U::bcRoomGreen,  U::bcRoomMagenta, U::bcReception,
                U::bcCupcake,    U::bcCake,        U::bcFruits,     U::bcMulledWinePot, U::bcMulledWine,
                U::bcFireplace,  U::bcKitchen,     U::bcRaclette,   U::bcIngredientsWine, U::bcCordonBlue};
    lists[4] = {U::rpCleaner,    U::rpReception,   U::rpRoomTurquoise, U::rpRoomOrange, U::rpRoomYellow,
                U::rpRice,       U::rpSalad,       U::rpTandoor,    U::rpChicken,     U::rpTeaMaker,
                U::rpGingerTea,  U::rpParking,     U::rpShow,       U::rpMasalaTea,   U::rpAdditionals};
    lists[5] = ValueRange(U::riGarbageRecycling, U::riWatermelonSmoothie);
    lists[6] = {U::nlReception,  U::nlCleaner,     U::nlRoomBlue,   U::nlRoomRed,     U::nlRoomGreen,
                U::nlLuggageRack, U::nlSleepCapsules, U::nlCoffeeMachine, U::nlCoffee, U::nlOven,
                U::nlKitchen,    U::nlTomatoMeatballs, U::nlCreamyMeatballs, U::nlWaffles, U::nlBuns};
    lists[7] = ValueRange(U::mbReception, U::mbAquarium);
    lists[8] = ValueRange(U::trReception, U::trMustard);
    return lists;
}

}  // namespace

const std::map<int32_t, std::vector<UpgradeId>>& UpgradeLists::byHotel() {
    // Built on first use, and the language makes that safe between threads; the references handed
    // out stay good until the program's statics are destroyed.
    static const std::map<int32_t, std::vector<UpgradeId>> lists = BuildByHotel();
    return lists;
}

const std::vector<UpgradeId>& UpgradeLists::emptyList() {
    static const std::vector<UpgradeId> empty;
    return empty;
}

const std::vector<UpgradeId>& UpgradeLists::HotelUpgradeIds(int32_t hotelId) {
    const auto& lists = byHotel();
    // The lookup adds nothing: ids such as 0 or 9 get the shared empty list, so callers can loop
    // without a check.
    const auto found = lists.find(hotelId);
    return found == lists.end() ? emptyList() : found->second;
}

}  // namespace Model::Director::Upgrades
