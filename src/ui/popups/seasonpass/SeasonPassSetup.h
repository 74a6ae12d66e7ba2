#pragma once
// The season pass controller as the game builds it: the skins' configurations read
// from the assets (a failed load offers the connection-error retry), its commands
// through the command module, the store's prices, the analytics clicks, the
// hotel-view icon on its slot of the hotel view, the start and over screens from
// the skin's templates, the hotel tooltip; and the shortcuts' golden ticket read
// from it. What the caller gives in `views` and `game` (the views of the season
// pass screen and its popups, the gift screen, the tutorial, the routine chain's
// input) is kept; only the empty members are filled.

#include <memory>

#include "events/seasonpass/SeasonPassCtlImpl.h"

namespace Core::AppLifetime {
class AppProxy;
}

namespace View::Popups {

std::shared_ptr<Core::AppModule::Happenings::SeasonPass::SeasonPassCtlImpl> InstallSeasonPassCtl(
    std::shared_ptr<Core::AppLifetime::AppProxy> appProxy, Core::AppModule::Happenings::SeasonPass::SeasonPassViews views,
    Core::AppModule::Happenings::SeasonPass::SeasonPassGame game);

// The skin's configuration, loaded from the assets until it succeeds.
Platform::Task<Core::AppModule::Happenings::SeasonPass::SeasonPassSkinConfig> LoadSeasonPassSkinConfig(
    Model::Happenings::SeasonPassSkin skin);

}  // namespace View::Popups
