#include "shell/PlayerReady.h"

#include "scene/skins/ActiveSkins.h"

namespace Core::AppLifetime {

void PlayerReady::Run(World::Hotel::Skins::ActiveSkins& activeSkins, const Model::Players::Player& player) {
    activeSkins.Init(player);
    activeSkins.UpdateMaterials().Forget();
}

}  // namespace Core::AppLifetime
