#pragma once
// Which upgrades belong to which hotel, in the order every upgrade list of a
// hotel is built in.

#include <cstdint>
#include <map>
#include <vector>

#include "common/UpgradeId.h"

namespace Model::Director::Upgrades {

class UpgradeLists {
public:
    // Hotel id (1 to 8) to that hotel's upgrade ids.
    static const std::map<int32_t, std::vector<UpgradeId>>& byHotel();
    static const std::vector<UpgradeId>& emptyList();

    // The hotel's upgrade ids; the shared empty list for any other hotel id.
    static const std::vector<UpgradeId>& HotelUpgradeIds(int32_t hotelId);
};

}  // namespace Model::Director::Upgrades
