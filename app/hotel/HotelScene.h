#pragma once
// A hotel's scene loaded to be played: every component kind the scenes name
// registered, its objects built (with their navigation mesh), its places numbered,
// the given upgrades shown and Zev and Zidudi spawned, dressed from the application.

#include <cstdint>
#include <vector>

namespace Platform {
class GameObject;
}

namespace Core {
class App;
}

namespace Model::Director::Upgrades {
class ActiveUpgrades;
}

namespace HotelApp {

// The scene's top-level objects; fails naming the scene file when it is missing or broken.
std::vector<Platform::GameObject*> LoadHotelScene(int32_t hotelId,
                                                 const Model::Director::Upgrades::ActiveUpgrades& shown,
                                                 const Core::App& app);

}  // namespace HotelApp
