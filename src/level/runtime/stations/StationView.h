#pragma once
// The view of a station in the running level's hotel scene, of its kind.

#include "level/runtime/game/Game.h"
#include "scene/hotels/HotelObj.h"

namespace Model::Game::Entities {

// Null for a hotel (or a test scene) without that station's view, or with a view of
// another kind.
template <class View>
View* FindStationView(const Game& game, Model::Director::EntityId entityId) {
    return game.hotel ? dynamic_cast<View*>(game.hotel->EntityView(entityId)) : nullptr;
}

}  // namespace Model::Game::Entities
