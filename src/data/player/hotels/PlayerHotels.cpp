/*
 * Keeps the map of opened hotels and the furthest id derived from it. Loading, creating and
 * deleting change the map first and then recompute that id, which the unlock and region checks
 * start from. Saving walks the map and writes one record per hotel.
 */
#include "data/player/hotels/PlayerHotels.h"

#include <algorithm>

#include "data/tables/Hotels.h"

namespace Model::Players::SubStates {

using Model::GameData::Hotels;

PlayerHotels::PlayerHotels(const std::vector<HotelDto>* dto) {
    // Every hotel of the table fits (no other can be opened), so a hotel held by
    // a caller stays where it is when the next one opens.
    hotels.reserve(std::max<size_t>(Hotels::hotelMap().size(), 1));
    if (dto) {
        for (const HotelDto& stored : *dto) hotels.Put(stored.id, PlayerHotel(stored));
    }
    if (!hotels.contains(1)) hotels.Put(1, PlayerHotel(1));
    // Has to run after hotel 1 is ensured and before currentHotelId copies the result; with no
    // stored hotels both ids become 1.
    UpdateMaxHotelId();
    currentHotelId = maxHotelId;
}

void PlayerHotels::UpdateMaxHotelId() {
    int32_t largest = 0;
    for (const auto& [id, hotel] : hotels) largest = std::max(largest, id);
    // The table's last hotel caps the result: an id of 14 in the map gives 12 when the table ends
    // at 12.
    maxHotelId = std::min(largest, Hotels::maxHotelId());
}

PlayerHotel& PlayerHotels::CreateNewHotel(int32_t id) {
    PlayerHotel& hotel = hotels.Put(id, PlayerHotel(id));
    UpdateMaxHotelId();
    return hotel;
}

void PlayerHotels::CreateNewHotelIfNotExist(int32_t id) {
    if (!hotels.contains(id)) CreateNewHotel(id);
}

bool PlayerHotels::CanUnlockNextHotel() const {
    // The last hotel of the table has no next one; IsAvailableNextRegion relies on this check
    // before it asks for maxHotelId + 1.
    if (maxHotelId >= Hotels::maxHotelId()) return false;
    const PlayerHotel& furthest = Get(maxHotelId);
    return furthest.levelForNextHotel < furthest.level;
}

bool PlayerHotels::IsAvailableNextRegion() const {
    return CanUnlockNextHotel() &&
           Hotels::GetRegionIdByHotelId(maxHotelId) != Hotels::GetRegionIdByHotelId(maxHotelId + 1);
}

void PlayerHotels::AdmDeleteAllNextHotels(int32_t hotelId) {
    hotels.EraseIf([hotelId](int32_t id) { return id > hotelId; });
    UpdateMaxHotelId();
}

void PlayerHotels::AdmUnlockHotel(int32_t hotelId) {
    // Fills gaps from hotel 1 upward and leaves hotels already open as they are.
    for (int32_t id = 1; id <= hotelId; ++id) CreateNewHotelIfNotExist(id);
}

std::vector<HotelDto> PlayerHotels::ToDto() const {
    std::vector<HotelDto> dto;
    dto.reserve(hotels.size());
    for (const auto& [id, hotel] : hotels) dto.push_back(hotel.ToDto());
    return dto;
}

}  // namespace Model::Players::SubStates
