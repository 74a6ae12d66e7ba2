/*
 * Gives short paths into the loaded player's data, with each value worked out at the call and not
 * stored. Most of them go through player(), which throws when no player is loaded, so callers need
 * no null test but must wait for loading. Hotel getters return references into the player's own
 * state, so changes made through them change the player.
 */
#include "progress/shortcuts/PlayerShortcuts.h"

#include "common/AppProxy.h"
#include "common/Constants.h"
#include "common/PlayerProxy.h"
#include "data/player/Player.h"
#include "data/tables/Hotels.h"
#include "foundation/core/ServerTime.h"
#include "foundation/core/log/Errors.h"

namespace Core::AppModule {

using Model::Players::SubStates::PlayerHotel;

Core::App& PlayerShortcuts::app() const {
    Core::App* app = appProxy ? appProxy->app() : nullptr;
    if (!app) throw Core::Utils::NullReferenceError("The application record is not set");
    return *app;
}

Model::Players::Player& PlayerShortcuts::player() const {
    if (!pp || !pp->player) throw Core::Utils::NullReferenceError("The player is not loaded");
    return *pp->player;
}

int32_t PlayerShortcuts::hotelId() const { return player().progress.hotels.currentHotelId; }

int32_t PlayerShortcuts::currentRegionId() const { return playerHotel().hotelInfo().regionId; }

// Follows the hotel the player is in now: moving to a hotel of another region can change the coin,
// and hotelCoinAmount with it.
Model::Players::PlayerItemId PlayerShortcuts::hotelCoin() const {
    return Model::GameData::Hotels::GetCoinItemByRegion(currentRegionId());
}

// Taken from the furthest available hotel, not the current one, so going back to an earlier hotel
// does not lower it.
Model::GameData::LevelCond PlayerShortcuts::levelCond() const { return maxAvailableHotel().levelCond(); }

PlayerHotel& PlayerShortcuts::maxAvailableHotel() const { return player().progress.hotels.GetMaxAvailableHotel(); }

PlayerHotel& PlayerShortcuts::playerHotel() const { return player().progress.hotels.GetCurrentPlayerHotel(); }

PlayerHotel& PlayerShortcuts::firstHotel() const { return player().progress.hotels.GetFirstHotel(); }

bool PlayerShortcuts::isInMaxAvailableHotel() const {
    const auto& hotels = player().progress.hotels;
    return hotels.currentHotelId == hotels.maxHotelId;
}

int32_t PlayerShortcuts::hotelCoinAmount() const { return player().items.GetAmount(hotelCoin()); }

int32_t PlayerShortcuts::gemAmount() const { return player().items.GetAmount(Model::Players::PlayerItemId::gem); }

int32_t PlayerShortcuts::maxLives() const {
    return hasGoldenTicket() ? Core::Constants::maxLivesWithGoldenTicket : Core::Constants::maxLives;
}

// `nowSeconds` reaches the lives only; the ticket is asked for as of the call, whatever time is
// passed.
Model::Players::SubStates::PlayerLives::TimeContext PlayerShortcuts::LivesContext(int64_t nowSeconds) const {
    return player().lives.Context(hasGoldenTicket(), nowSeconds);
}

Model::Players::SubStates::PlayerLives::TimeContext PlayerShortcuts::LivesContextNow() const {
    return LivesContext(Core::Utils::ServerTime::GetTimeUnixSeconds());
}

}  // namespace Core::AppModule
