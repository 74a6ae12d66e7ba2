/*
 * Copies the hotel's id and upgrade ids into a plain struct, and builds picture template paths:
 * hotel 3 gives Components/UpgradeImages/Hotel03.
 */
#include "ui/popups/upgrades/UpgradeHotelFacts.h"

#include <fmt/format.h>

#include "scene/hotels/HotelObj.h"

namespace View::Popups {

UpgradeHotelFacts UpgradeHotelFacts::Of(const World::Hotel::Hotels::HotelObj& hotel) {
    return {hotel.id(), hotel.CleanerUpgradeId(), hotel.ReceptionUpgradeId(), hotel.CheckinableUpgradeIds()};
}

std::string UpgradeHotelFacts::PictureTemplate(int32_t hotelId) {
    return fmt::format("Components/UpgradeImages/Hotel{0:02}", hotelId);
}

}  // namespace View::Popups
