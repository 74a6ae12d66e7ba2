#pragma once
// The hotels the player has opened, the furthest one and the one the player is in.

#include <cstdint>
#include <vector>

#include "data/player/OrderedMap.h"
#include "data/player/hotels/PlayerHotel.h"

namespace Model::Players::SubStates {

class PlayerHotels {
public:
    // In the order they were opened; hotel 1 always exists.
    OrderedMap<int32_t, PlayerHotel> hotels;
    // The largest id of the map, at most the last hotel of the table.
    int32_t maxHotelId = 1;
    // Not stored: the furthest hotel when the record is built.
    int32_t currentHotelId = 1;

    // A later stored hotel of the same id replaces the earlier one.
    explicit PlayerHotels(const std::vector<HotelDto>* dto);

    // Fails with the dictionary's missing-key error for a hotel not opened.
    PlayerHotel& Get(int32_t id) { return hotels.at(id); }
    const PlayerHotel& Get(int32_t id) const { return hotels.at(id); }
    bool HasHotelId(int32_t id) const { return hotels.contains(id); }
    PlayerHotel& GetFirstHotel() { return Get(1); }
    PlayerHotel& GetMaxAvailableHotel() { return Get(maxHotelId); }
    PlayerHotel& GetCurrentPlayerHotel() { return Get(currentHotelId); }
    const PlayerHotel& GetCurrentPlayerHotel() const { return Get(currentHotelId); }
    const OrderedMap<int32_t, PlayerHotel>& allHotels() const { return hotels; }

    // A new hotel at level 1, replacing one of the same id.
    PlayerHotel& CreateNewHotel(int32_t id);
    void CreateNewHotelIfNotExist(int32_t id);
    bool CanUnlockNextHotel() const;
    // The next hotel can be unlocked and lies in another region.
    bool IsAvailableNextRegion() const;

    void AdmDeleteAllNextHotels(int32_t hotelId);
    void AdmUnlockHotel(int32_t hotelId);

    std::vector<HotelDto> ToDto() const;

private:
    void UpdateMaxHotelId();
};

}  // namespace Model::Players::SubStates
