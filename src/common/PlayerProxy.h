#pragma once
// Holds the player record from the moment the player loader stored it.

#include <memory>

namespace Model::Players {
class Player;
}

namespace Core::AppLifetime {

class PlayerProxy {
public:
    // Null until the player is loaded; later changes of the player change this
    // record in place.
    std::shared_ptr<Model::Players::Player> player;

    void SetPlayer(std::shared_ptr<Model::Players::Player> loaded) { player = std::move(loaded); }
};

}  // namespace Core::AppLifetime
