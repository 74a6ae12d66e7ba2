/*
 * Holds the hotels in one shared state, both as a map for lookup by id and as a list in file
 * order. Init builds a fresh state, works out the highest ids and then replaces the old one in a
 * single step, so an error while loading changes nothing. The lookups differ in how they report a
 * missing hotel or a table that is not loaded.
 */
#include "data/tables/Hotels.h"

#include <algorithm>

#include <fmt/format.h>

#include "foundation/core/log/Errors.h"

namespace Model::GameData {
namespace {

struct HotelsState {
    std::map<int32_t, HotelInfo> hotelMap;
    std::vector<HotelInfo> hotelList;
    bool initialized = false;
    // Starting from 1 means that an empty table still reports hotel 1 and region 1 as the highest.
    int32_t maxHotelId = 1;
    int32_t maxRegionId = 1;
};

HotelsState& State() {
    static HotelsState state;
    return state;
}

}  // namespace

void Hotels::Init() {
    HotelsState loaded;
    for (auto& hotel : HotelInfo::ReadFromCsv()) {
        // The map takes a copy, which has to happen before the same hotel is moved into the list
        // below.
        if (!loaded.hotelMap.emplace(hotel.id, hotel).second) {
            throw Core::Utils::ArgumentError(
                fmt::format("An item with the same key has already been added. Key: {0}", hotel.id));
        }
        loaded.maxHotelId = std::max(loaded.maxHotelId, hotel.id);
        loaded.maxRegionId = std::max(loaded.maxRegionId, hotel.regionId);
        loaded.hotelList.push_back(std::move(hotel));
    }
    // Only the reported maximum is capped: with ids up to 10 it becomes 8, yet hotels 9 and 10
    // stay in the map and the list.
    loaded.maxHotelId = std::min(loaded.maxHotelId, maxImplementedHotelId);
    loaded.maxRegionId = std::min(loaded.maxRegionId, maxImplementedRegionId);
    loaded.initialized = true;
    State() = std::move(loaded);
}

bool Hotels::initialized() { return State().initialized; }
void Hotels::Reset() { State() = HotelsState{}; }
const std::map<int32_t, HotelInfo>& Hotels::hotelMap() { return State().hotelMap; }
const std::vector<HotelInfo>& Hotels::hotelList() { return State().hotelList; }
int32_t Hotels::maxHotelId() { return State().maxHotelId; }
int32_t Hotels::maxRegionId() { return State().maxRegionId; }

const HotelInfo& Hotels::GetOrFail(int32_t hotelId) {
    auto& state = State();
    // Separates a lookup made too early from an id that the table lacks.
    if (!state.initialized) throw Core::Utils::InvalidOperationError("Not initialized");
    auto at = state.hotelMap.find(hotelId);
    if (at == state.hotelMap.end()) throw Core::Utils::ArgumentError(fmt::format("Unknown hotel: {0}", hotelId));
    return at->second;
}

// Returns copies in file order; an unknown region, or a table not yet loaded, gives an empty list.
std::vector<HotelInfo> Hotels::GetHotelsByRegionId(int32_t regionId) {
    std::vector<HotelInfo> hotels;
    for (const auto& hotel : State().hotelList) {
        if (hotel.regionId == regionId) hotels.push_back(hotel);
    }
    return hotels;
}

int32_t Hotels::GetRegionIdByHotelId(int32_t hotelId) {
    // There is no check for initialization here, so before Init the map is empty and any id ends
    // in the missing-key error.
    auto& map = State().hotelMap;
    auto at = map.find(hotelId);
    if (at == map.end()) {
        throw Core::Utils::KeyNotFoundError(fmt::format("The given key '{0}' was not present in the dictionary.", hotelId));
    }
    return at->second.regionId;
}

Model::Players::PlayerItemId Hotels::GetCoinItemByRegion(int32_t regionId) {
    // The regions are fixed in code and not read from the table, so a third region needs its own
    // case here.
    switch (regionId) {
        case 1: return Model::Players::PlayerItemId::coin1;
        case 2: return Model::Players::PlayerItemId::coin2;
        default: throw Core::Utils::GameError(fmt::format("Invalid regionId: {0}", regionId));
    }
}

}  // namespace Model::GameData
