#pragma once
// What the upgrades popups need to know of the loaded hotel: its id and which of its
// upgrades are the cleaner, the reception and the places guests check in to.

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/UpgradeId.h"

namespace World::Hotel::Hotels {
class HotelObj;
}

namespace View::Popups {

struct UpgradeHotelFacts {
    using UpgradeId = Model::Director::Upgrades::UpgradeId;

    int32_t hotelId = 0;
    UpgradeId cleaner{};
    UpgradeId reception{};
    std::vector<UpgradeId> checkinable;

    static UpgradeHotelFacts Of(const World::Hotel::Hotels::HotelObj& hotel);
    // The hotel's pictures of every upgrade at every tier (a HotelUpgradeImages).
    static std::string PictureTemplate(int32_t hotelId);

    bool IsCheckinable(UpgradeId id) const { return std::ranges::find(checkinable, id) != checkinable.end(); }
};

}  // namespace View::Popups
