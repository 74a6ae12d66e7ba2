#pragma once
// What runs once the player is loaded: the characters put on what the player record
// says they wear, and their looks start building (nobody waits for them; the hero
// views follow the builds).

namespace Model::Players {
class Player;
}
namespace World::Hotel::Skins {
class ActiveSkins;
}

namespace Core::AppLifetime {

class PlayerReady {
public:
    static void Run(World::Hotel::Skins::ActiveSkins& activeSkins, const Model::Players::Player& player);
};

}  // namespace Core::AppLifetime
