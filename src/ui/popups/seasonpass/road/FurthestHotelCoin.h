#pragma once
// The coin the season's screens show for coin rewards: that of the region of the
// furthest hotel the player has unlocked.

#include "common/PlayerItemId.h"

namespace Core {
class App;
}

namespace View::Popups::SeasonPass {

Model::Players::PlayerItemId FurthestHotelCoin(Core::App& app);

}  // namespace View::Popups::SeasonPass
