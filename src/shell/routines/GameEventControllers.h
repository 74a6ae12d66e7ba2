#pragma once
// The controllers of the live events (season pass, gold kitty, cascade), the wardrobe offer and
// the ad reel in the game: made once the app exists, with their views (the popups and
// screens that show them, the gift screen they hand rewards out on), put in the routine
// chain's slots, and reached by a level win and the hotel view's side buttons.

#include <memory>

#include "progress/commands/level/LevelResults.h"

namespace Core {
class App;
}
namespace Core::AppLifetime {
class AppProxy;
}
namespace Core::AppModule {
class AppFlags;
}
namespace Core::AppModule::Routines {
class AppRoutinesImpl;
namespace Modules {
class AdvReelCtlImpl;
class WardrobeOfferCtlImpl;
}  // namespace Modules
}  // namespace Core::AppModule::Routines
namespace Core::AppModule::Happenings::SeasonPass {
class SeasonPassCtlImpl;
}
namespace Core::AppModule::Happenings::GoldKitty {
class GoldKittyCtlImpl;
}
namespace Core::AppModule::Happenings::Cascade {
class CascadeCtlImpl;
}

namespace Core::AppModule::Routines {

class GameEventControllers final : public Core::Commands::GameLevel::LevelWinRoutines {
public:
    std::shared_ptr<Modules::AdvReelCtlImpl> advReel;
    std::shared_ptr<Modules::WardrobeOfferCtlImpl> wardrobeOffer;
    std::shared_ptr<Happenings::SeasonPass::SeasonPassCtlImpl> seasonPass;
    std::shared_ptr<Happenings::GoldKitty::GoldKittyCtlImpl> goldKitty;
    std::shared_ptr<Happenings::Cascade::CascadeCtlImpl> cascade;

    void MaybeStartWardrobeOffer() override;
    void MaybeFirstStartAdvReel() override;
    // No marathon in the game yet.
    void ClearMarathonMainPopupShown() override {}
};

// Makes them for the app and hands them to the chain; the app's level wins reach them.
std::shared_ptr<GameEventControllers> InstallGameEventControllers(Core::App& app,
                                                                  std::shared_ptr<Core::AppLifetime::AppProxy> appProxy,
                                                                  std::shared_ptr<AppFlags> appFlags, AppRoutinesImpl& chain);

}  // namespace Core::AppModule::Routines
