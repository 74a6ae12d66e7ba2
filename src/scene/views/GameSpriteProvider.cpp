/*
 * Finds an order's sprite in the hotel's own misc sprites. The providers differ only in the key
 * they ask with: a room upgrade, a queue order type or a show's number.
 */
#include "scene/views/GameSpriteProvider.h"

#include "foundation/core/log/Errors.h"
#include "level/runtime/game/Game.h"
#include "scene/hotels/HotelObj.h"
#include "scene/views/HotelMiscSprites.h"

namespace World::Core {

namespace {
const View::Components::HotelMiscSprites& MiscSprites(const Model::Game::Game& game) {
    // A game without a hotel and a hotel without misc sprites both end in the exception below.
    const auto* sprites = game.hotel ? game.hotel->miscSprites.Get() : nullptr;
    if (!sprites) throw ::Core::Utils::KeyNotFoundError("HotelMiscSprites: the hotel has no misc sprites");
    return *sprites;
}
}  // namespace

std::string CheckInSpriteProvider::GetSprite(const Model::Game::Game& game) const {
    // A wished room goes before the general check-in sprite.
    if (checkInRoomUpgradeId) return MiscSprites(game).GetSprite(*checkInRoomUpgradeId);
    return MiscSprites(game).GetSprite(Model::Director::QueueOrderType::checkIn);
}

std::string QueueOrderTypeSpriteProvider::GetSprite(const Model::Game::Game& game) const {
    return MiscSprites(game).GetSprite(queueOrderType);
}

std::string ShowOrderSpriteProvider::GetSprite(const Model::Game::Game& game) const {
    // Show 2 asks for "show2".
    return MiscSprites(game).GetSprite("show" + std::to_string(showNum));
}

}  // namespace World::Core
