/*
 * Finds the player's furthest available hotel and maps its region to a coin item.
 */
#include "ui/popups/seasonpass/road/FurthestHotelCoin.h"

#include "data/player/hotels/PlayerHotel.h"
#include "data/tables/Hotels.h"
#include "progress/commands/AppAccess.h"
#include "progress/shortcuts/PlayerShortcuts.h"

namespace View::Popups::SeasonPass {

// Looked up afresh on each call, so a later call can give another coin once a hotel in a new
// region is available.
Model::Players::PlayerItemId FurthestHotelCoin(Core::App& app) {
    const auto& hotel = Core::Commands::ShortcutsOf(app).maxAvailableHotel();
    return Model::GameData::Hotels::GetCoinItemByRegion(hotel.hotelInfo().regionId);
}

}  // namespace View::Popups::SeasonPass
