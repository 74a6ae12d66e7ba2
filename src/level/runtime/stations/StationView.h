#pragma once
// The view of a station kind in the running level's hotel scene.

#include "level/runtime/Game.h"
#include "scene/hotels/HotelObj.h"

namespace Model::Game::Entities {

// The first view of the kind under the level's hotel, or null (a hotel or a test
// scene without it).
template <class View>
View* FindStationView(const Game& game) {
    return game.hotel ? game.hotel->GetComponentInChildren<View>(true) : nullptr;
}

}  // namespace Model::Game::Entities
