#pragma once
// The items of each hotel and the guests' luggage.

#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "common/ItemId.h"

namespace Model::Director {

class ItemLists {
public:
    static const std::vector<ItemId>& emptyList();
    // Hotel id (1 to 8) to the items of that hotel.
    static const std::map<int32_t, std::vector<ItemId>>& byHotel();
    // The luggage shown for guests of matching looks, 1001 to 1005 in value order.
    static const std::vector<ItemId>& concreteGuestBags();
    // The concrete bags and the generic bag of a planned guest.
    static const std::set<ItemId>& guestBags();

    // The hotel's items; the shared empty list for any other hotel id.
    static const std::vector<ItemId>& HotelItemIds(int32_t hotelId);
};

}  // namespace Model::Director
